#pragma once

#include <string>

namespace qianfan {

enum class IndustryName { Null, Game, Estate, Elec, Drink, Online, ZhiYaoChang, XinPianChang, RenGongZhiNeng };

// One industry and its price per unit. All lives share the record; each starts again from the base price.
struct IndustryData {
  void Init();
  // The yearly roll; `year` counts from the start of the life.
  float GetCurrentPriceByYear(int year);
  // Arms a shock: a relative change that the next roll applies once, after the floor.
  void Refresh_Fvalue(float vix);
  // Adds an amount, not a share. Pass the result on to `IndustryController::UpdateIndustryUIOnlyText`.
  float RecalculatePriceData(float IncresePriceRate) { return currentPrice += IncresePriceRate; }
  // Shifts the range of the yearly growth, until it is shifted back.
  void LoadPriceDataByAppointment(float F_Min_Change, float F_Max_Change);
  // The yearly income as a share of the market value, with the player's bonuses.
  double GetIncomK() const;
  // The same in percent. A spouse's bonus on this industry alone counts only if it is passed in.
  float IncomePercent(float ownBonus = 0) const;
  std::string iconName() const { return "industry_" + std::to_string(1000 + static_cast<int>(m_IndustryName)); }

  int ID = 0;
  IndustryName m_IndustryName = IndustryName::Null;
  std::string name;
  float income = 0;    // percent of the market value a year
  int freezeTime = 0;  // years without income after founding
  float basePrice = 0;
  float stop_K = 0;   // it closes below this share of the base price,
  float sale_K = 0;   // pays out this share of a holding's value,
  float start_K = 0;  // and reopens at this share
  int createCount = 0;
  float F_Min = 0;
  float F_Max = 0;
  float price_Min_K = 0;
  bool tag_show = true;

  float currentPrice = 0;
  bool ifHasVix = false;
  float price_Vix = 0;
};

// To the nearest hundredth, as prices are kept.
float RoundToCents(float price);

}  // namespace qianfan
