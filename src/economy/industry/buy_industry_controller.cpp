/*
 * Runs the dialog that founds an industry or buys more units of an open one. Open picks the mode
 * from the row's state and fills the offer, the picker reports changes of count, and a click on
 * the buy button checks the purchase before Buy carries it out. The picker works in batches of p_K
 * units, while costs and purchases are counted in units.
 */
#include "economy/industry/buy_industry_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

constexpr int kFoundingHealth = 9;  // on top of the one that every trade costs

std::string AllowanceText() {
  switch (Registry().allowCreateCompanyCount) {
    case 1:
      return Tr("tx_code_oneIndustry");
    case 2:
      return Tr("tx_code_twoIndustry");
    case 3:
      return Tr("tx_code_threeIndustry");
    default:
      return "";
  }
}

}  // namespace

void BuyIndustryController::Open(Industry_Type& row) {
  const bool founding = row.m_State == IndustryState::create;
  // A frozen or closed industry has nothing to buy, so the dialog stays as it was.
  if (!founding && row.m_State != IndustryState::open) return;
  notEnough_UI.Hide();
  offer.Show();
  SetLook(founding ? "found" : "");
  picker.slider_UI.SetActive(!founding);
  picker.SetInteractable(!founding);
  // Must come before the offers, which read the chosen row through data.
  ShowIndustry(row);
  if (founding) {
    OfferFounding();
  } else {
    OfferMore();
  }
}

void BuyIndustryController::OfferFounding() {
  const Player& player = ThePlayer();
  IndustryData& industry = data->m_Data;
  const std::int64_t batches = industry.createCount / Industry_Type::p_K;
  picker.Offer(batches, batches);
  hint_UI.SetRichText(Tr("tx_code_firstCreateIndustry") + N0(CostOf(ChosenUnits())));

  if (industry.m_IndustryName == IndustryName::XinPianChang) {
    // Stored in the industry's record, from which a holding takes its freeze time. While the
    // length is secret it is drawn anew each time the offer opens, and the text below leaves it
    // out.
    industry.freezeTime = data->FreezeIsSecret() ? RandomInt(7, 14) : player.xinPianChangFreezeTime;
  }
  const float rate = industry.IncomePercent();
  hintTime_UI.SetRichText(data->FreezeIsSecret() ? Tr("tx_code_RandomtimeIncomeIndustry", rate)
                                                 : Tr("tx_code_timeIncomeIndustry", industry.freezeTime, rate));
}

void BuyIndustryController::OfferMore() {
  const double price = data->currentPrice;
  // Rounded down to whole units: 10000 at a price of 2.5 buys 4000. A price of zero would divide
  // by zero, so it offers none.
  const std::int64_t affordable = price > 0 ? TruncToLong(static_cast<double>(ThePlayer().money) / price) : 0;
  // A player in debt gets a negative quotient, which is raised to zero.
  const std::int64_t batches = std::max<std::int64_t>(affordable / Industry_Type::p_K, 0);
  picker.Offer(batches);
  hint_UI.SetRichText(Tr("tx_code_canbuyMaxIndustry_Tip", N0(batches)));
}

void BuyIndustryController::OnCountChanged(std::int64_t units) {
  hintTime_UI.SetText(Tr("tx_ui_costInAll", N0(CostOf(units))));
}

void BuyIndustryController::OnClickBuyIndustry() {
  // The picker's entry has to be committed before the units are read.
  picker.Commit();
  const std::int64_t units = ChosenUnits();
  if (units < 1) return CloseRefused();
  if (ThePlayer().ifHasIndustry(data->IndusTypeNo)) {
    Hints().ShowError(AllowanceText());
    return CloseRefused();
  }
  const Money cost = CostOf(units);
  if (cost < 1 || ThePlayer().money < cost) {
    Sound().PlayOnClickButtonFailedSound();
    notEnough_UI.Show();
    // For a plain lack of money the notice replaces the offer; with a cost below 1 both are
    // visible.
    offer.SetActive(cost < 1);
  } else {
    Buy(units);
  }
  Hints().ShowHintText();
}

void BuyIndustryController::Buy(std::int64_t units) {
  Player& player = ThePlayer();
  player.BuyIndustry(data->IndusTypeNo, units, data->currentPrice, data->m_State, false);
  // Stays false until IndustryController::UpdateIndustryUI sets it again with the new year's
  // prices.
  data->tag_canMul = false;
  if (data->m_State == IndustryState::create) {
    ++GameProcessData::Instance().createIndustryTimes;
    ++Profile().createIndustryTimes;
    Achievements().CreateIndustry();
    player.RecordOpenCompany(data->m_Data.name);
    player.ChangeHealth(-kFoundingHealth);
  }
  player.StrainFromTrade();
  data->UpdateIndustryCountUI();
  Profile().tag_hasGuidIndustry = true;
  // One save covers both the founding count and the guide flag.
  SaveProfile();
  Sound().PlayCostMoneySound();
  Hide();
}

}  // namespace qianfan
