/*
 * Takes UTC from the system clock and makes local time by adding the zone's offset at that very
 * moment, so summer time is counted in.
 */
#include "engine/host/clock.h"

#include <ctime>

namespace qianfan {

DateTime SystemClock::Now() const {
  const DateTime utc = UtcNow();
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch()).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const {
  return DateTime(std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now().time_since_epoch()));
}

}  // namespace qianfan
