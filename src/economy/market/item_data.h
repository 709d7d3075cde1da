#pragma once

#include <string>

#include "economy/market/item_name.h"
#include "engine/base/numbers.h"
#include "engine/host/host.h"

namespace qianfan {

enum class GoodsPriceState { None = 0, Low = 1, Normal = 2, High = 3 };

// One kind of goods, with its price this year.
struct ItemData {
  void CalculateCurrentPrice() { currentPrice = RandomInt(price_min, price_max); }
  void CalculatePriceByX(float t_X) { currentPrice = RoundToInt(static_cast<float>(currentPrice) * t_X); }

  int ID = 0;
  ItemName m_ItemName = ItemName::BTC;
  std::string name = "null";  // also its key in the warehouse
  int price_max = 1;
  int price_min = 1;
  // For each price level, its chance in percent and its multiplier.
  int p_Normal = 1;
  float x_Normal = 1;
  int p_Low = 0;
  float x_Low = 0;
  int p_Height = 0;
  float x_Height = 0;
  std::string low_Text;
  std::string height_Text;
  bool tag_default = true;
  std::string iconName;
  std::string txIntroduce;

  bool tag_sell = true;  // the player has chosen to trade it
  bool tag_unlock = true;
  int currentPrice = 0;
  GoodsPriceState goodsPriceState = GoodsPriceState::Normal;
};

}  // namespace qianfan
