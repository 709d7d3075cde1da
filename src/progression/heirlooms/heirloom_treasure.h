#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/numbers.h"
#include "foundation/profile/heirloom_records.h"

// The heirlooms that the player owns. They lie in the profile, so no pointer to one may be kept. Several may share an
// ID: an heirloom is known by its place in the list.
namespace qianfan {

inline constexpr std::size_t kMostHeirloomProperties = 6;

std::vector<HeirloomTreasureData>& OwnedHeirlooms();
// The one that works in the next life, or null.
HeirloomTreasureData* ChosenHeirloom();
// Saves the profile, after any change to an owned heirloom.
void WriteHeirloomTreasureData();
// Adds a copy of a table row, chosen if it is the only one, and saves.
void GrantHeirloom(const HeirloomTreasureData& row);

std::size_t CountOfLevel(const HeirloomTreasureData& treasure, HeirloomPropertyLevel level);
inline std::size_t GetGoldCount(const HeirloomTreasureData& treasure) {
  return CountOfLevel(treasure, HeirloomPropertyLevel::Gold);
}

// A picture that exists: the one named, or a plain one.
std::string HeirloomPicture(const std::string& iconName);
// Six gold properties give it a new look.
std::string HeirloomIcon(const HeirloomTreasureData& treasure);
// A star; nothing for a property without a level.
std::string GetLvSprite(HeirloomPropertyLevel level);
std::string SkillText(const HeirloomTreasureData& treasure);

// An integer type takes the nearest value.
template <class T>
T GetValue(const HeirloomCurProperty& property) {
  if constexpr (std::is_same_v<T, int>) return RoundToInt(property.value);
  if constexpr (std::is_same_v<T, std::int64_t>) return RoundToLong(property.value);
  if constexpr (std::is_floating_point_v<T>) return Finite<T>(property.value);
}

// The sum of its properties of one type, each converted before it is added.
template <class T>
T GetPropertyValue(const HeirloomTreasureData& treasure, HeirloomPropertyType type) {
  T sum = 0;
  for (const HeirloomCurProperty& property : treasure.listProperty) {
    if (property.type == type) sum += GetValue<T>(property);
  }
  return sum;
}

}  // namespace qianfan
