/*
 * Reaches the owned heirlooms in the profile and answers what is to be shown for one: its picture,
 * star sprites and skill text. OwnedHeirlooms returns the profile's own list, so a change made
 * through it lasts only once the profile has been saved.
 */
#include "progression/heirlooms/heirloom_treasure.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

std::vector<HeirloomTreasureData>& OwnedHeirlooms() { return Profile().heirloomState.listTreasureState; }

HeirloomTreasureData* ChosenHeirloom() {
  std::vector<HeirloomTreasureData>& owned = OwnedHeirlooms();
  // Searched from the back, so the last one wins if several are marked. The result points into the
  // vector and may dangle once that grows.
  const auto chosen = std::ranges::find_if(owned.rbegin(), owned.rend(), &HeirloomTreasureData::tag_chose);
  return chosen == owned.rend() ? nullptr : &*chosen;
}

void WriteHeirloomTreasureData() { SaveProfile(); }

void GrantHeirloom(const HeirloomTreasureData& row) {
  std::vector<HeirloomTreasureData>& owned = OwnedHeirlooms();
  owned.push_back(row);
  // Overwrites whatever the row carried: true for the first heirloom, false for later ones.
  owned.back().tag_chose = owned.size() == 1;
  WriteHeirloomTreasureData();
}

std::size_t CountOfLevel(const HeirloomTreasureData& treasure, HeirloomPropertyLevel level) {
  return std::ranges::count(treasure.listProperty, level, &HeirloomCurProperty::level);
}

std::string HeirloomPicture(const std::string& iconName) {
  return Registry().m_IconGatherController->pictures.contains(iconName) ? iconName : "heirloom_default";
}

std::string HeirloomIcon(const HeirloomTreasureData& treasure) {
  // Five gold and one silver keep the ordinary icon.
  const bool allGold =
      treasure.listProperty.size() == kMostHeirloomProperties && GetGoldCount(treasure) == kMostHeirloomProperties;
  return HeirloomPicture(allGold ? treasure.iconName_HighestLv : treasure.iconName);
}

std::string GetLvSprite(HeirloomPropertyLevel level) {
  switch (level) {
    case HeirloomPropertyLevel::Copper:
      return "heirloom_star_copper";
    case HeirloomPropertyLevel::Silver:
      return "heirloom_star_silver";
    case HeirloomPropertyLevel::Gold:
      return "heirloom_star_gold";
    default:
      return "";
  }
}

std::string SkillText(const HeirloomTreasureData& treasure) {
  return "【" + treasure.skillName + "】" + treasure.skillMsg;
}

}  // namespace qianfan
