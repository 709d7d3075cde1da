#pragma once

namespace qianfan {

enum class HeirloomCostType { None = 0, TalentPoint = 1, Diamond = 2 };

// Takes the price from the profile, or has the talent panel say what is lacking. The caller saves, together with what
// was bought.
bool PayForHeirloom(HeirloomCostType costType, int cost);

}  // namespace qianfan
