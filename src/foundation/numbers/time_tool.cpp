/*
 * Rounds the size of a time to whole seconds, then splits it by division and remainder, so 3,661
 * gives 1 hour, 1 minute and 1 second.
 */
#include "foundation/numbers/time_tool.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace qianfan {

std::string TimeTool::TranslateTimeFormat(float time) {
  constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const std::int64_t seconds = RoundToLong(std::fabs(time));
  // Decided after rounding, so that -0.3 does not show as minus zero.
  const std::string sign = time < 0 && seconds > 0 ? "-" : "";
  const std::string days = seconds >= kDay ? ToText(seconds / kDay) + "." : "";
  return sign + days +
         Format("{0:D2}:{1:D2}:{2:D2}", seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace qianfan
