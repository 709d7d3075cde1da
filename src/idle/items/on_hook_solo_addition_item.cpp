/*
 * Ties one row to a ladder rung and the item it serves, and carries out the purchase. The row
 * keeps pointers to both, which `ResetUI` replaces or clears whenever it deals the rungs out
 * again. The item's multiplier grows with each purchase, while the rung's flag keeps it from being
 * offered twice.
 */
#include "idle/items/on_hook_solo_addition_item.h"

#include <cmath>

#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

void OnHookSoloAdditionItem::Init(OnHookSoloAdditionItemData& soloData) {
  const OnHookSoloAddition& panel = m_OnHookSoloAddition;
  m_OnHookSoloAdditionItemData = &soloData;
  m_OnHookItem = &Idle().listItems[soloData.num];
  // With a base of 10,000 and a multiplier of 4, exponent 3 costs 640,000.
  cost = Finite<double>(std::floor(panel.baseCost * std::pow(panel.costMul, soloData.mul)));
  imgIcon.SetSprite(m_OnHookItem->oriData->iconName);
  txAddition.SetText(Tr("tx_code_OnHookSoloItemWord", m_OnHookItem->oriData->name, panel.addition));
  txCost.SetText(MoneyFormat::Default(cost));
  JudgeUpgrade();
  Show();
}

void OnHookSoloAdditionItem::ResetData() {
  m_OnHookSoloAdditionItemData = nullptr;
  m_OnHookItem = nullptr;
  Hide();
}

void OnHookSoloAdditionItem::JudgeUpgrade() {
  btnUpgrade.SetSelected(m_OnHookItem && m_OnHookItem->ownCheckPoint->saveData.income >= cost);
}

void OnHookSoloAdditionItem::Upgrade() {
  OnHookController& idle = Idle();
  // Held as a reference because `ResetUI` below points this row at another rung, and the later
  // lines still mean the item just bought for.
  OnHookItem& item = *m_OnHookItem;
  double& purse = item.ownCheckPoint->saveData.income;
  if (purse < cost) return;
  const double addition = m_OnHookSoloAddition.addition;
  purse -= cost;
  item.saveData->soloAdditionMul = Finite<double>(item.saveData->soloAdditionMul * addition);
  // Set before `ResetUI`, which would otherwise offer the rung again, and before the ladder is
  // saved.
  m_OnHookSoloAdditionItemData->tag_used = true;
  m_OnHookSoloAddition.ResetUI();
  m_OnHookSoloAddition.SaveLadder();

  item.UpdateIncomeText();
  idle.UpdateUI();
  idle.m_OnHookHint.SetContent(Tr("tx_code_OnHookHintEffect", item.oriData->name, addition), item.oriData->iconName);
  idle.m_OnHookHint.ShowHint();
}

}  // namespace qianfan
