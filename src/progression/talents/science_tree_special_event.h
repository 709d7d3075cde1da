#pragma once

#include <string>

namespace qianfan {

enum class IndustryName;
enum class ItemName;
struct ScienceTreeSonData;

// What talents do to the life that is beginning. Rates and discounts are in percent.
class ScienceTreeSpecialEvent {
 public:
  // Gives the leaf the effect of its `markID`.
  static void GetSpecialEvent(ScienceTreeSonData& target);

  // Lowers the weight of meeting nobody in the partner lottery.
  static void IncreseRollFereRate(float rate);
  static void UpSealItemPriceRate(double rate);
  static void UpSeafIndustryPrice(double rate);
  static void DiscountForAssociate(double discount);
  static void UpGamblingRate(float rate);
  static void AddInitReputation(int reputation);
  static void DiscountForCar(double discount);
  static void UpReputationEventTriggerRate(double rate);
  static void DiscountForHouset(double discount);
  static void IncreseGetSciencePointRate(double rate);

  // Effects that no talent has yet
  static void IncreaseIndustryPriceDefualt(IndustryName industryName, float incresePrice);
  // `type` is "Car" or "DwellingHouse".
  static void AddKnapsackItem(const std::string& type, const std::string& itemName);
  static void AddShopItem(ItemName ShopItemName, int Num);
  static void ResetAllShopItemPrice(double multiple);
  static void BuyShopItemDiscount(double discount);
};

}  // namespace qianfan
