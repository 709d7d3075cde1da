#pragma once

#include <cstdint>

#include "engine/base/numbers.h"

namespace qianfan {

struct ItemData;

// The units of one kind of goods in the warehouse.
struct Item_Pack {
  Item_Pack() = default;
  Item_Pack(const ItemData& good, std::int64_t units, Money price)
      : data(&good), count(units), totalMoney(SatMul(units, price)), perPrice(price) {}

  void UpdatePerPrice() {
    if (count != 0) perPrice = totalMoney / count;
  }

  const ItemData* data = nullptr;
  std::int64_t count = 0;
  Money totalMoney = 0;  // what was paid for them
  Money perPrice = 0;
  bool tag_canMul = true;  // a sale above cost earns the player's bonus
};

}  // namespace qianfan
