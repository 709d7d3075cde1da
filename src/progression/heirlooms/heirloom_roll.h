#pragma once

#include "foundation/profile/heirloom_records.h"
#include "progression/heirlooms/heirloom_payment.h"

namespace qianfan {

// Rolls a level, then a kind, then a value. Diamonds never give copper.
HeirloomCurProperty RollHeirloomProperty(HeirloomCostType costType, bool mustBeGold);

}  // namespace qianfan
