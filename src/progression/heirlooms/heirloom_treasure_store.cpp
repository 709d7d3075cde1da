/*
 * Lists the heirlooms for sale, built once from the registry's templates, and opens the
 * confirmation when one is picked.
 */
#include "progression/heirlooms/heirloom_treasure_store.h"

#include <utility>

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {

HeirloomTreasureStoreItem::HeirloomTreasureStoreItem(Node* parent, const HeirloomTreasureData& treasure,
                                                     ui::Action onBuy)
    : Node(parent, "HeirloomTreasureStoreItem") {
  imgIcon.SetSprite(HeirloomPicture(treasure.iconName));
  // HeirloomPicture swaps a missing picture for the default, so a differing name means the icon
  // was not found.
  if (imgIcon.sprite() != treasure.iconName) LogError("没找到名字为" + treasure.iconName + "的宝物icon");
  txName.SetText(treasure.name);
  txIntroduction.SetRichText(Colored(treasure.introduction, "EE6D3AFF") + "\n" + SkillText(treasure));
  btnTalent.SetLabel(ToText(treasure.cost));
  btnTalent.SetAction(Click(std::move(onBuy)));
}

void HeirloomTreasureStore::OnActivate() {
  if (!offers.empty()) return;
  for (const auto& entry : Registry().m_HeirloomTreasureData) {
    const HeirloomTreasureData& treasure = entry.second;
    if (treasure.tag_qualifyinReward) continue;
    // Both the offer and the confirmation refer to the table's row, which must not move or be
    // cleared while the offers exist.
    offers.Add(treasure, [this, &treasure] { confirmation.Init(treasure, HeirloomCostType::TalentPoint); });
  }
}

}  // namespace qianfan
