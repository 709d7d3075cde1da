/*
 * Sells warehouse room at a price set by the hundred the capacity lies in, or grants some for a
 * video. Activation works out the offer, then slider and text field both pass through `Choose`,
 * which keeps them in step and within the cash. The slider counts the owned rooms of this hundred
 * too, so `c_count` comes off each time it is read.
 */
#include "economy/market/buy_pack_room.h"

#include <algorithm>
#include <cmath>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/pack_control.h"
#include "foundation/language/language_controller.h"
#include "foundation/toolkit/count_picker.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

void BuyPackRoom::OnCreate() {
  ad_Button.SetAction(Click([] { Ads().ShowADOnGetPackRoom(); }));
  // The button only starts the video; the rooms come through this connection.
  Ads().Connect(AdKind::kPackRoom, [this] { GetPackRoomADReward(); });
}

void BuyPackRoom::OnActivate() {
  txLeftADTime.SetText(Tr("tx_code_addPackroomLeftTime", Registry().getPackRoomTime));
  ad_Button.SetActive(Registry().getPackRoomTime > 0);
  cancel_Button.SetActive(!ad_Button.active());

  const std::int64_t capacity = std::max<std::int64_t>(ThePlayer().item_MaxCount, 0);
  const std::int64_t hundreds = capacity / 100;
  const std::int64_t top = hundreds == 9 ? 99 : 100;  // buying stops at 999
  c_count = capacity % 100;
  // A capacity of 250 leaves 100 - 50 = 50 rooms on offer, and one of 950 leaves 99 - 50 = 49.
  m_count = top - c_count;
  // The price is 5,000 below 100 rooms, 10,000 from 100 and 20,000 from 200. It is never 0, so
  // `MostRooms` can divide by it.
  perPackPrice = TruncToLong(std::pow(2.0f, static_cast<float>(hundreds - 1)) * 10'000.0f);

  slider_UI.SetRange(0, top);
  Choose(0);
  txPrice.SetText(Tr("tx_ui_roomPrice", N0(perPackPrice), m_count));
  m_Hint_UI.SetRichText(Tr("tx_code_defaultBuyPack"));
  m_notEnough_UI.Hide();
  buy_UI.Show();
}

// The dialog closes, because its offer was worked out for the former capacity.
void BuyPackRoom::GetPackRoomADReward() {
  constexpr int kFreeRooms = 20;
  ThePlayer().GrantPackRoom(kFreeRooms);
  --Registry().getPackRoomTime;
  Hide();
  Hints().TellGood(Tr("tx_code_addPackRoom", kFreeRooms));
}

std::int64_t BuyPackRoom::MostRooms() const {
  // Debt would give a negative count. The floor of 0 also keeps the bounds of the clamp in
  // `Choose` in order.
  return std::max<std::int64_t>(std::min(m_count, ThePlayer().money / perPackPrice), 0);
}

void BuyPackRoom::OnType() {
  const TypedCount typed = ReadTypedCount(m_Input_UI.text(), 0, MostRooms());
  // When `keep` is set, slider and cost follow the typed count, but the field stays as the player
  // typed it.
  Choose(typed.count, !typed.keep);
}

void BuyPackRoom::OnEndEdit() { Choose(ReadTypedCount(m_Input_UI.text(), 0, MostRooms()).count); }

// With 30 rooms owned, a slider pulled to 10 gives -20, which `Choose` lifts to 0, putting the
// slider back at 30.
void BuyPackRoom::sliderValueChangeEvent() { Choose(slider_UI.value() - c_count); }

void BuyPackRoom::Choose(std::int64_t rooms, bool rewriteField) {
  rooms = std::clamp<std::int64_t>(rooms, 0, MostRooms());
  slider_UI.SetValue(c_count + rooms);
  if (rewriteField) m_Input_UI.SetText(ToText(rooms));
  m_Hint_UI.SetRichText(Tr("tx_code_costBuyPack", SatMul(rooms, perPackPrice) / 10'000));
}

void BuyPackRoom::OnClickBuy() {
  Player& player = ThePlayer();
  // Brings a count that is still being typed into the slider, from which the purchase reads it.
  OnEndEdit();
  const std::int64_t rooms = slider_UI.value() - c_count;
  // The count has just been cut to what the cash pays for, so this catches debt: even 0 rooms cost
  // more than a negative balance.
  if (player.money < SatMul(rooms, perPackPrice)) {
    Sound().PlayOnClickButtonFailedSound();
    m_notEnough_UI.Show();
    buy_UI.Hide();
    return;
  }
  Sound().PlayCostMoneySound();
  player.BuyPackRoom(rooms, perPackPrice);
  player.m_Pack->UpdatePackCount();
  Hide();
}

}  // namespace qianfan
