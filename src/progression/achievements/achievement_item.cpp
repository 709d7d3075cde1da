/*
 * Fills the registry's achievement entries from a table whose six columns are read by position.
 * Clearing first removes what an earlier load left behind. Do not reload while an AchievementShow
 * has badges, since these keep references to the entries.
 */
#include "progression/achievements/achievement_item.h"

#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {

void LoadAchievement_Data() {
  Registry().Achievement_Item_Datas.clear();
  for (const TableRow& row : LoadTable("Achievement_data")) {
    const Achievement_Item item{.ID = row.Int(0),
                                .name = row.Text(1),
                                .condition = row.Text(2),
                                .blShowCondition = row.Text(3) == "yes",
                                .strNormalSpritePath = row.Text(4),
                                .strHighlightSpritePath = row.Text(5)};
    row.AddTo(Registry().Achievement_Item_Datas, item.ID, item);
  }
}

}  // namespace qianfan
