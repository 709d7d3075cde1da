/*
 * Lists the diamond packs on the shared shelf, remembers the clicked one and starts the store's
 * payment wait. BuyDiamond then credits the remembered pack, bonus included.
 */
#include "progression/store/store_diamond.h"

#include "foundation/language/language_controller.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {

StoreDiamond::StoreDiamond(Node* parent)
    : StoreShelf(parent, "StoreDiamond", Registry().StoreGoodsDiamond_Data,
                 {.bonusPrefix = "+", .costPrefix = "¥", .missingIcon = "没有名称为{0}的钻石图片"}) {}

void StoreDiamond::OnClickPack(const StoreGoodsData& pack) {
  // This keeps a pointer into the registry's table, so the table must not be reloaded before the
  // pack is credited.
  SetCurDiamondData(pack);
  Registry().m_StoreCtrl->ShowLoading();
}

void StoreDiamond::BuyDiamond() {
  if (!curDiamondData) return;
  Profile().diamond += curDiamondData->total();
  SaveProfile();
  ScienceTreeController::ShowDiamond();
  objHintForBuyDiamond.ShowText(Tr("tx_ui_storeDiamondsBought", curDiamondData->total()));
  Sound().PlayAchievemtnShowSound();
}

}  // namespace qianfan
