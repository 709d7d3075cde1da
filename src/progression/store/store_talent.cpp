/*
 * Lists the talent point packs with bare numbers, as no prefixes are set, and credits the pack
 * given to SetCurTalentData, bonus included.
 */
#include "progression/store/store_talent.h"

#include "progression/talents/science_tree_controller.h"

namespace qianfan {

StoreTalent::StoreTalent(Node* parent)
    : StoreShelf(parent, "StoreTalent", Registry().StoreGoodsTalent_Data,
                 {.missingIcon = "没有名称为{0}的天赋点图片"}) {}

void StoreTalent::BuySciencePoint() {
  if (!curTalentData) return;
  Profile().sciencePoint += curTalentData->total();
  SaveProfile();
  ScienceTreeController::ShowSciencePoint();
}

}  // namespace qianfan
