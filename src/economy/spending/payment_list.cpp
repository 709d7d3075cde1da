/*
 * Runs the purchase shared by the categories that sell from a table. SetButton builds one row for
 * each entry, a press calls Pay with its index, which remembers the row and opens the dialog, and
 * the confirming Pay charges the player and hands over to the subclass through Apply. No price is
 * stored; each step works it out again with PriceOf.
 */
#include "economy/spending/payment_list.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/hints/refusals.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

std::string PlainEffects(const SpendingData& item) {
  std::string text;
  const auto append = [&](int value, const char* gainKey, const char* lossKey) {
    if (value != 0) text += Tr(value > 0 ? gainKey : lossKey) + ToText(value) + " ";
  };
  append(item.reputarion, "tx_ui_spendFameUp", "tx_ui_spendFameDown");
  append(item.health, "tx_ui_spendHealthUp", "tx_ui_spendHealthDown");
  return text;
}

}  // namespace

Payment_ItemWithIcon::Payment_ItemWithIcon(Node* parent, const SpendingData& item, ui::Action action)
    : Button(parent, "Payment_ItemWithIcon", Click(std::move(action))) {
  // The trimmed name is the lookup key, since a stray blank would miss the icon.
  icon.SetSprite(Registry().m_IconGatherController->dicIcon_Payment[Trim(item.iconName)]);
  txName.SetText(std::string(Trim(item.name)));
}

void PaymentList::SetButton() {
  rows.Clear();
  // The action holds the index rather than the entry, so row m must stay at position m of the
  // table.
  for (std::size_t m = 0; m < RowCount(); ++m) rows.Add(Row(m), [this, m] { Pay(m); });
  ShowPrices();
}

void PaymentList::ShowPrices() {
  for (std::size_t m = 0; m < rows.size(); ++m) rows[m].txPrice.SetText(N0(PriceOf(Row(m))));
}

Money PaymentList::PriceOf(const SpendingData& item) const {
  // A discount of 0.9 turns 1999 into 1799.1, which is charged as 1799.
  return RoundToLong(discount * static_cast<double>(item.money));
}

void PaymentList::Pay(std::size_t m) {
  if (RefusedWhileIll()) return Sound().PlayOnClickButtonFailedSound();
  if (RefusedWhileIdle()) return;
  current_ = m;
  imgIcon.SetSprite(rows[m].icon.sprite());
  ShowDetailMsg(m, PriceOf(Row(m)));
  ObjBG.Show();
}

void PaymentList::ShowDetailMsg(std::size_t m, Money price) {
  txItem.SetText(Tr("tx_ui_spendAsk", Row(m).name));
  cost_UI.SetText(Tr("tx_ui_spendCost", N0(price)));
  txProperty.SetText(PlainEffects(Row(m)));
}

void PaymentList::Pay() {
  const Money price = PriceOf(Row(current_));
  ObjBG.Hide();
  // Cash equal to the price is enough. A refusal returns before anything is charged or applied.
  if (ThePlayer().money < price) return objNotEnough.Refuse();
  Sound().PlayCostMoneySound();
  ThePlayer().Pay(price);
  Apply(current_, price);
  Hints().ShowHintText();
}

}  // namespace qianfan
