/*
 * Makes a random heirloom property from separate draws. GetLevel picks a level by the registry's
 * rates, GetOriProperty a kind by weight, and GetFinalProperty a value from the range that the
 * kind has for that level.
 */
#include "progression/heirlooms/heirloom_roll.h"

#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "progression/heirlooms/heirloom_tables.h"

namespace qianfan {
namespace {

HeirloomPropertyLevel GetLevel(HeirloomCostType costType) {
  const GameDataController& registry = Registry();
  const int goldRate = registry.heirloom_rollGold;
  const int silverRate = goldRate + registry.heirloom_rollSilver;
  // The rates stack up into thresholds. With 5, 20 and 75, a roll below 5 is gold, below 25
  // silver, and below 100 copper. For diamonds the last threshold stays at 25, which leaves no
  // room for copper and makes gold and silver likelier.
  const int copperRate = silverRate + (costType == HeirloomCostType::Diamond ? 0 : registry.heirloom_rollCopper);
  const int roll = RandomInt(0, copperRate);
  if (roll < goldRate) return HeirloomPropertyLevel::Gold;
  if (roll < silverRate) return HeirloomPropertyLevel::Silver;
  return roll < copperRate ? HeirloomPropertyLevel::Copper : HeirloomPropertyLevel::None;
}

HeirloomPropertyData GetOriProperty() {
  const auto& kinds = Registry().m_HeirloomPropertyData;
  int allWeight_oriProperty = 0;
  for (const auto& [type, kind] : kinds) allWeight_oriProperty += kind.weight;
  int roll = RandomInt(0, allWeight_oriProperty);
  for (const auto& [type, kind] : kinds) {
    // With weights 10 and 30, a roll of 25 drops to 15, then to -15, and takes the second kind. A
    // weight of 0 is never taken.
    roll -= kind.weight;
    if (roll < 0) return kind;
  }
  return {};
}

HeirloomCurProperty GetFinalProperty(const HeirloomPropertyData& kind, HeirloomPropertyLevel level) {
  HeirloomCurProperty property{
      .prefix = kind.prefix, .suffix = kind.suffix, .coefficient = kind.coefficient, .type = kind.type, .level = level};
  const auto rollWithin = [&](HeirloomPropertyData::Range range) {
    property.value = kind.coefficient * RandomInt(range.min, range.max);
  };
  // At most one of these applies; for the level None the value keeps its default.
  if (level == HeirloomPropertyLevel::Copper) rollWithin(kind.copper);
  if (level == HeirloomPropertyLevel::Silver) rollWithin(kind.silver);
  if (level == HeirloomPropertyLevel::Gold) rollWithin(kind.gold);
  return property;
}

}  // namespace

HeirloomCurProperty RollHeirloomProperty(HeirloomCostType costType, bool mustBeGold) {
  // Rolled even when gold is forced, which then overrides it.
  const HeirloomPropertyLevel level = GetLevel(costType);
  return GetFinalProperty(GetOriProperty(), mustBeGold ? HeirloomPropertyLevel::Gold : level);
}

}  // namespace qianfan
