/*
 * Hands out dictated draws before seeded ones. An integer comes from the queue, then from a value
 * fixed for exactly that range, then from the seed.
 */
#include "driver/scripted_random.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

// The queue must not be empty. An out-of-range draw is logged, yet still consumed and returned.
template <class T>
T TakeWithin(std::deque<T>& queue, T least, T most) {
  const T draw = queue.front();
  queue.pop_front();
  if (draw < least || draw > most)
    LogError(Format("the scripted draw {0} is not within {1} to {2}", draw, least, most));
  return draw;
}

}  // namespace

void ScriptedRandom::Forget() {
  ints_.clear();
  reals_.clear();
  byRange_.clear();
}

std::int64_t ScriptedRandom::Int(std::int64_t min, std::int64_t max) {
  // The upper bound is exclusive: Int(0, 100) accepts 0 to 99, and Int(5, 5) accepts 5.
  if (!ints_.empty()) return TakeWithin(ints_, min, std::max(min, max - 1));
  const auto fixed = byRange_.find({min, max});
  return fixed != byRange_.end() ? fixed->second : seeded_.Int(min, max);
}

float ScriptedRandom::Real(float min, float max) {
  if (reals_.empty()) return seeded_.Real(min, max);
  return TakeWithin(reals_, std::min(min, max), std::max(min, max));
}

}  // namespace qianfan
