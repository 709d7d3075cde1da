/*
 * Previews and carries out the sale of one industry's units. `Open` sets the row before it offers
 * a count, because `OnCountChanged` reads the row. The preview works out the bonus by itself, so a
 * change to the terms of the sale has to be made here as well.
 */
#include "economy/industry/sale_industry_controller.h"

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/sale_preview.h"

namespace qianfan {

void SaleIndustryController::Open(Industry_Type& row) {
  offer.SetActive(row.holding().held());
  cantSeal.SetActive(!row.holding().held());
  ShowIndustry(row);
  picker.Offer(row.holding().total_Count / Industry_Type::p_K);
}

void SaleIndustryController::OnCountChanged(std::int64_t units) {
  const double average = data->holding().perPrice;
  const auto count = static_cast<double>(units);
  Money gain = RoundToLong((data->currentPrice - average) * count);
  Money total = RoundToLong(PriceOf(units));
  // As the sale pays it: for any price above the average, though the gain may round to nothing.
  if (data->tag_canMul && data->currentPrice > data->holding().perPrice) {
    // At an average of 10, a price of 12 and a bonus of 20, 100 units bring 1,200 * 120 / 100 =
    // 1,440, a gain of 440 instead of 200.
    total = RoundToLong(PriceOf(units) * (ThePlayer().sealIndustryUpRate + 100) / 100);
    gain = SatSub(total, RoundToLong(average * count));
  }
  ShowSalePreview(hint_UI, gain, hintTotal_UI, total);
}

void SaleIndustryController::OnClickSaleIndustry() {
  Player& player = ThePlayer();
  // Settles the picker's count before `ChosenUnits` reads it.
  picker.Commit();
  const std::int64_t units = ChosenUnits();
  const bool aboveCost = data->currentPrice > data->holding().perPrice;
  if (units < 1 || !player.SaleIndustry(data->IndusTypeNo, units, data->currentPrice, aboveCost, data->tag_canMul)) {
    return CloseRefused();
  }
  data->UpdateIndustryCountUI();
  player.StrainFromTrade();
  Sound().PlayAddMoneySound();
  Hide();
  Hints().ShowHintText();
}

}  // namespace qianfan
