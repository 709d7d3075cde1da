/*
 * Trades cash for goods. Opening copies the offer and works out the largest count, the picker
 * keeps the total in step, and the confirm click hands the purchase to the player, who accepts or
 * refuses it. Gifts go straight to the player and need no open dialog.
 */
#include "economy/market/buy_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/shop_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void BuyController::Open(const GoodsOffer& goods) {
  const Player& player = ThePlayer();
  data = goods;
  // Called with false too, which frees the controls of an earlier lock.
  LockForGuide(GuidController::IsPending());
  ShowGood(*data.data);
  // Debt or a price of 0 offers nothing, which also avoids a division by zero. With 1,000 in cash,
  // a price of 300 and room for 2, the cash allows 3 and the room cuts that to 2.
  const std::int64_t affordable = player.money > 0 && data.price > 0 ? player.money / data.price : 0;
  const std::int64_t count = std::min(affordable, player.FreeRoom());
  picker.Offer(count);
  hint_UI.SetRichText(player.FreeRoom() == 0 ? Tr("tx_code_canbuyMaxItem_Tip", player.item_MaxCount)
                                             : Tr("tx_code_buyMaxItem_Tip", count, data.data->name));
  Show();
}

void BuyController::OnCountChanged(std::int64_t units) {
  hintTotal_UI.SetText(Tr("tx_ui_costInAll", N0(SatMul(units, data.price))));
}

void BuyController::OnClickBuyItem() {
  const std::int64_t units = picker.Commit();
  if (units < 1) return CloseRefused();

  Player& player = ThePlayer();
  // Both refusals leave the dialog open with the reason in its hint, while a count below 1 has
  // already closed it.
  switch (player.BuyItemToPack({*data.data, units, data.price})) {
    case PackResult::kNoRoom:
      Refuse(Tr("tx_code_canbuyMaxItem_Tip", player.item_MaxCount));
      break;
    case PackResult::kTooManyKinds:
      Refuse(Tr("tx_code_buyMaxTypeItem_Tip", player.packItemType_Conut));
      break;
    case PackResult::kDone:
      Sound().PlayCostMoneySound();
      player.StrainFromTrade();
      Hide();
      Hints().ShowHintText();
      Registry().m_ShopCtrl->RefeshADState();
      break;
  }
  AdvanceGuide("firstBuyGoods");
}

void BuyController::Refuse(std::string why) {
  Sound().PlayOnClickButtonFailedSound();
  hint_UI.SetRichText(std::move(why));
}

void BuyController::BuyItemForAppointment(const GoodsOffer& t_data, std::int64_t Num, bool ifShowHit) {
  // `SetData` leaves the pointer null when it finds no such good, and a gift like that is dropped.
  if (!t_data.data) return;
  const std::int64_t units = std::min(Num, ThePlayer().FreeRoom());
  if (units > 0) {
    ThePlayer().BuyItemToPackForAppointment({*t_data.data, units, t_data.price});
  } else if (ifShowHit) {
    Hints().ShowOtherInformEventHint(Tr("tx_ui_warehouseFull"), false);
  }
}

}  // namespace qianfan
