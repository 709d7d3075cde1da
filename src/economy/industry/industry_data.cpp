/*
 * Moves an industry's price from year to year and works out its income rate. Refresh_Fvalue leaves
 * an extra swing that the next yearly price uses up, while changes to the F range stay.
 */
#include "economy/industry/industry_data.h"

#include <algorithm>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "family/partners/roster.h"

namespace qianfan {

float RoundToCents(float price) { return static_cast<float>(RoundToLong(price * 100.0f)) / 100.0f; }

void IndustryData::Init() { ifHasVix = false; }

float IndustryData::GetCurrentPriceByYear(int year) {
  const float F = RandomReal(F_Min, F_Max);
  // With a basePrice of 10 and a price_Min_K of 0.2 the price stops at 2. The swing below comes
  // after this floor and can take it lower.
  float price = std::max((1 + F) * (year == 0 ? basePrice : currentPrice), basePrice * price_Min_K);
  if (std::exchange(ifHasVix, false)) price *= 1 + price_Vix;
  return currentPrice = RoundToCents(price);
}

void IndustryData::Refresh_Fvalue(float vix) {
  ifHasVix = true;
  price_Vix = vix;
}

void IndustryData::LoadPriceDataByAppointment(float F_Min_Change, float F_Max_Change) {
  F_Min += F_Min_Change;
  F_Max += F_Max_Change;
}

double IndustryData::GetIncomK() const {
  const auto* master = Spouse<Appointment_Ps_ChessMan>();
  const bool favoured = master && ID == Appointment_Ps_ChessMan::kIndustryID;
  return IncomePercent(favoured ? master->IndustryIncomeAdding : 0) / 100.0f;
}

float IndustryData::IncomePercent(float ownBonus) const {
  const auto* financier = Spouse<Appointment_Ps_FinancialGiant>();
  // A financier's bonus replaces ownBonus; the two do not add up.
  const float bonus = financier ? financier->IndustryIncomeAdding : ownBonus;
  return income + bonus + static_cast<float>(ThePlayer().industryRateOfReturn);
}

}  // namespace qianfan
