/*
 * Lets the player pick an amount for a child's company and hands it over. ShowSelectTabel must run
 * first, since it sets the child that AffirmInvest pays.
 */
#include "family/children/select_open_company.h"

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/children/child.h"
#include "family/children/child_rows.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void SelectOpenCompany::ShowSelectTabel(Child& child) {
  Sound().PlayOnClickButtonSound();
  curChild = &child;
  picker.Offer(ThePlayer().money, Child::kLeastCapital);
  picker.Set(Child::kLeastCapital);
  txSelectTabelTitle.SetText(Tr("tx_code_childGive") + child.name);
  Show();
}

void SelectOpenCompany::AffirmInvest() {
  // Hiding the dialog clears curChild, so the child is kept in a reference for the steps after it.
  Child& child = *curChild;
  const Money amount = picker.Commit();
  Hide();
  // The amount is tested against the cash held now, before anything is paid or given. Having
  // exactly the amount is enough.
  if (ThePlayer().money < amount) {
    Sound().PlayEventBadSound();
    return objHint.ShowText(Tr("tx_code_NotEnoughMoney_tip"));
  }
  Sound().PlayCostMoneySound();
  ThePlayer().Pay(amount);
  if (child.TakeInvestment(amount)) Hints().ShowHintText();
  child.m_ChildMsgItem_Pre->RefreshMsg();
}

void SelectOpenCompany::ShowAmount(Money amount) { txAmount.SetText(Tr("tx_ui_childInvestAmount", N0(amount))); }

}  // namespace qianfan
