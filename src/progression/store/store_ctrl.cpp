/*
 * Opens the store on top of the talent panel and chooses the tab it starts on. The ways in meet in
 * OpenWithTalentPanel, and those that want a certain tab pass through OpenAt. The heirloom tab
 * depends on the talent panel twice: for whether it is offered and for whether its lock is drawn.
 */
#include "progression/store/store_ctrl.h"

#include <utility>

#include "core/title/game_strart_controller.h"
#include "foundation/language/language_controller.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {

bool TabBase_OutLine_StoreHeirloom::ShowCondition(TabBase_OutLine& /*targetTab*/) {
  return TalentPanel().ShowHeirloom();
}

StoreCtrl::StoreCtrl(Node* parent) : Page(parent, "StorePanel") {
  btn_diamond.Hide();
  btn_cardRoll.Hide();
}

// The first tab is chosen on the first activation alone, while the lock is read again each time,
// as heirlooms may have been unlocked since.
void StoreCtrl::OnActivate() {
  if (!std::exchange(tag_init, true)) m_TabCtrl_OutLine.ShowFirstTab();
  CheckUnlockHeirloom();
}

void StoreCtrl::CheckUnlockHeirloom() { objHeirloomLock.SetActive(!TalentPanel().HeirloomUnlocked()); }

void StoreCtrl::ShowStore() {
  Sound().PlayOnClickButtonSound();
  if (Registry().m_GameStrartController->CheckName()) OpenWithTalentPanel();
}

void StoreCtrl::ShowStoreDiamond() {
  if (Registry().m_GameStrartController->CheckName()) OpenAt(TabType_OutLine::Diamond);
}

void StoreCtrl::ShowStoreTalent() {
  if (Registry().m_GameStrartController->CheckName()) OpenAt(TabType_OutLine::Talent);
}

void StoreCtrl::ShowStoreHeirloom() { OpenAt(TabType_OutLine::HeirloomTreasure); }

void StoreCtrl::OpenWithTalentPanel() {
  // The store would cover the talent that the guide points at, so the guide waits for the panel's own button.
  ScienceTreeController& panel = TalentPanel();
  const bool guideDue = std::exchange(panel.tag_showGuid, false);
  panel.Show();
  panel.tag_showGuid = guideDue;
  Show();
}

void StoreCtrl::OpenAt(TabType_OutLine tab) {
  // The store is opened before the tab is chosen, because its first activation selects the first
  // tab and would otherwise replace the target.
  OpenWithTalentPanel();
  m_TabCtrl_OutLine.ShowTargetTab(tab);
}

void StoreCtrl::ShowLoading() {
  constexpr float kWait = 1;
  objLoading.Show();
  After(kWait, [this] {
    objLoading.Hide();
    TalentPanel().Tell(Tr("tx_ui_storeNoPayment"));
  });
}

}  // namespace qianfan
