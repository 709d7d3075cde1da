#pragma once

#include <cstdint>

#include "engine/base/numbers.h"

namespace qianfan {

struct IndustryData;

// What an industry is to the player: on offer, held but not yet earning, earning, or shut down.
enum class IndustryState { create = 0, freeze = 1, open = 2, close = 3 };

// The player's holding of one industry.
struct IndustryBuyData {
  void RecoedBuyData(std::int64_t count, double price);
  void SaleIndustry(std::int64_t t_count);
  // Empties the holding and returns what is left of its value.
  Money CloseIndustry();
  void ResetFreezeTime();
  // Counts the freeze down by a year.
  void UpdateIndustryData();
  Money CalculateIncome() const;
  Money GetTotalIndustryMoney() const;
  bool held() const { return total_Count > 0; }

  IndustryData* m_Data = nullptr;
  double total_Money = 0;  // what the units cost
  std::int64_t total_Count = 0;
  float perPrice = 0;
  float perPriceShowNum = 0;
  int currentFreezeTime = -1;  // -1 while nothing is held, 0 when earning
};

}  // namespace qianfan
