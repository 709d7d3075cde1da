#pragma once

#include <cstdint>

#include "economy/bag/knapsack_payment.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_name.h"

namespace qianfan {

// What an event may do besides changing money, health and reputation.
class DailyEvent_SpecialEvent {
 public:
  static void Run(int code);

  // Free goods, as far as there is room. A good that this life does not trade is paid out instead.
  static void AddShopItem(ItemName good, std::int64_t Num);
  // A free car or house, with its reputation.
  static void AddKnapsackItem(Knapsack_Payment kind, int ID);
  // Adds an amount to the price, not a share of it.
  static void IncreaseIndustryPriceDefualt(IndustryName industry, float amount);
  static void ResetAllShopItemPrice(double multiple);

 private:
  static void GetSpecialEventFail(int code);
};

}  // namespace qianfan
