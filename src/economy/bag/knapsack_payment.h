#pragma once

#include <vector>

#include "economy/spending/spending_tables.h"
#include "engine/base/ordered_map.h"

namespace qianfan {

// The kinds of property that the bag holds.
enum class Knapsack_Payment { None = 0, DwellingHouse = 1, Car = 2 };

// The table of cars, or that of houses.
std::vector<PropertyData>& PropertyTable(Knapsack_Payment kind);
// The last row with that ID, or null.
const PropertyData* FindProperty(Knapsack_Payment kind, int ID);

// One owned car or house.
struct IKnapsack_Payment {
  static constexpr double depreciation = 0.5;

  // A share of the table price, whatever was paid.
  Money SalePrice() const { return RoundToLong(depreciation * static_cast<double>(data->money)); }

  const PropertyData* data = nullptr;
  Money cost = 0;  // the price paid; for a gift, the table price
};

// The units of one kind by their ID, in the order of their coming. No list is empty.
using KnapsackDictionary = OrderedMap<int, std::vector<IKnapsack_Payment>>;

}  // namespace qianfan
