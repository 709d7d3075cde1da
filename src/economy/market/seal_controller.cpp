/*
 * Sells one good from the bag. Open fixes the good, its unit price and whether the market takes
 * it; each change of the count then passes through Preview, and OnClickSealItem makes the sale. A
 * doubled sale takes a detour: the count is committed, an advertisement is requested, and the
 * reward callback connected in OnCreate sets a flag on the player before it runs the ordinary
 * sale. Both ways work on the pack stored by Open, so Open has to come first.
 */
#include "economy/market/seal_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/sale_preview.h"
#include "economy/market/shop_controller.h"
#include "foundation/language/language_controller.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

void SealController::OnCreate() {
  Ads().Connect(AdKind::kDoublePrice, [this] { GetSealItemDoublePriceReward(); });
}

void SealController::Open(const Item_Pack& entry) {
  const Player& player = ThePlayer();
  const Item_Shop* marketRow = Registry().m_ShopCtrl->FindOffer(entry.data->name);
  m_pack_Data = entry;
  ifCanSeal = marketRow != nullptr;
  // Off the market the average cost stands in for the price, and UnitPrice scales it: a cost of
  // 200 at a factor of 0.5 sells for 100.
  sealPrice = ifCanSeal ? marketRow->price : entry.perPrice;
  tag_canMul = player.GetSealItemTagMul(entry.data->name);

  const bool canSeal = ifCanSeal || (Registry().allowGoodsSealByHalfPrice && player.tag_allowSealNotShow);
  offer.SetActive(canSeal);
  cantSeal.SetActive(!canSeal);
  LockForGuide(ifCanSeal && GuidController::IsPending());
  ShowGood(*entry.data);
  picker.Offer(entry.count);
  Preview(entry.count, entry.totalMoney);
  // Only a sale above the average cost can show a gain.
  doublePriceRoom.SetActive(MayDoublePrice() && UnitPrice() > static_cast<double>(entry.perPrice));
  Show();
}

double SealController::UnitPrice() const {
  return static_cast<double>(sealPrice) * (ifCanSeal ? 1 : ThePlayer().SealNotShowMul);
}

bool SealController::MayDoublePrice() const { return leftADTime > 0 && !GuidController::IsPending(); }

void SealController::OnCountChanged(std::int64_t units) { Preview(units, SatMul(units, m_pack_Data.perPrice)); }

void SealController::Preview(std::int64_t units, Money cost) {
  // The fraction of the unit price is kept until the count is multiplied in, so rounding happens
  // once: 4 units at 2.5 make 10.
  Money total = RoundToLong(static_cast<double>(units) * UnitPrice());
  Money gain = SatSub(total, SatMul(units, m_pack_Data.perPrice));
  // As the sale pays it, off the market too.
  if (tag_canMul && UnitPrice() > static_cast<double>(m_pack_Data.perPrice)) {
    // The rate is a percentage on top of the total: at 100, a total of 500 becomes 1000.
    total = RoundToLong((ThePlayer().sealItemUpRate + 100) / 100 * static_cast<double>(total));
    gain = SatSub(total, cost);
  }
  ShowSalePreview(hint_UI, gain, hintTotal_UI, total);
  btn_doublePrice.SetActive(gain >= 1 && MayDoublePrice());
  txLeftADTime.SetText(Tr("tx_code_sealDoublePriceADTime", leftADTime, leftADTime_default));
}

void SealController::SealItemDoublePrice() {
  // An empty count is refused here, before an advertisement is asked for.
  if (picker.Commit() < 1) return CloseRefused();
  Ads().SealItemDoublePrice();
}

void SealController::GetSealItemDoublePriceReward() {
  // Set before the sale, so that the flag is already up when SealItem runs.
  ThePlayer().tag_sealItemDoublePrice = true;
  OnClickSealItem();
}

void SealController::OnClickSealItem() {
  const std::int64_t units = picker.Commit();
  if (units < 1) return CloseRefused();

  if (ThePlayer().SealItem(m_pack_Data.data->name, units, UnitPrice())) {
    // Still measured against the cost before the sale, since m_pack_Data is the copy made by Open.
    RewardGain();
    Sound().PlayAddMoneySound();
    ThePlayer().StrainFromTrade();
    Hide();
    Hints().ShowHintText();
  } else {
    CloseRefused();
  }
  AdvanceGuide("firstSealGoods");
}

// A sale at a gain earns reputation, once for each good in a year.
void SealController::RewardGain() {
  Player& player = ThePlayer();
  const std::string& name = m_pack_Data.data->name;
  const Money unitGain = RoundToLong(UnitPrice() - static_cast<double>(m_pack_Data.perPrice));
  // The gain of one unit counts, not that of the whole sale: a unit sold for 100.3 at a cost of
  // 100 rounds to 0 and earns nothing.
  if (unitGain < 1 || std::ranges::count(player.listItemName, name) > 0) return;
  player.listItemName.push_back(name);
  player.ChangeReputation(Registry().sealShopItemAddReputation);
}

}  // namespace qianfan
