/*
 * Shows an heirloom's price and, on confirmation, takes the payment and adds the heirloom to the
 * player's list. Init binds the row and the cost type to the buy button, and Buy then checks the
 * limit, charges, grants and refreshes the talent panel, in that order.
 */
#include "progression/heirlooms/heirloom_sure_buy_treasure_table.h"

#include "engine/base/log.h"
#include "foundation/language/language_controller.h"
#include "progression/heirlooms/heirloom_ctrl.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

constexpr std::size_t kMostHeirloomsBought = 20;  // a season's reward may still be added

}  // namespace

void HeirloomSureBuyTreasureTable::Init(const HeirloomTreasureData& treasure, HeirloomCostType costType) {
  if (costType == HeirloomCostType::None) return LogError("当前宝物消费方式为空");
  imgIcon.SetSprite(HeirloomPicture(treasure.iconName));
  txTitle.SetText(Tr("tx_code_heirloomBuyTreasure", treasure.name));
  txCost.SetText(ToText(treasure.cost));
  // The row is captured by reference, so it must stay in place until the button is pressed or
  // bound again.
  btnBuy.SetAction([this, &treasure, costType] { Buy(treasure, costType); });
  Show();
}

void HeirloomSureBuyTreasureTable::Buy(const HeirloomTreasureData& treasure, HeirloomCostType costType) {
  Hide();
  // Tested before payment, so a full list costs nothing.
  if (OwnedHeirlooms().size() >= kMostHeirloomsBought) {
    Sound().PlayOnClickButtonSound();
    return TalentPanel().Tell(Tr("tx_code_storeBuyTreasureLimit"));
  }
  if (!PayForHeirloom(costType, treasure.cost)) return;
  Sound().PlayTalentUp();
  GrantHeirloom(treasure);
  Registry().m_HeirloomCtrl->InitUI();
  TalentPanel().ShowHeirloomTab();
  TalentPanel().Tell(Tr("tx_code_storeHasBoughtHeirloom", treasure.name));
}

}  // namespace qianfan
