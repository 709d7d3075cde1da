#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <utility>

#include "engine/host/random.h"

namespace qianfan {

// Draws that can be dictated. Whatever is not dictated comes from the seed.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}

  // The next draws, whatever their range.
  void Queue(std::initializer_list<std::int64_t> draws) { ints_.insert(ints_.end(), draws); }
  void QueueReals(std::initializer_list<float> draws) { reals_.insert(reals_.end(), draws); }
  // Every draw from [min, max), for a rule that runs among many others.
  void Always(std::int64_t min, std::int64_t max, std::int64_t draw) { byRange_[{min, max}] = draw; }
  void Forget();
  bool queueEmpty() const { return ints_.empty() && reals_.empty(); }

  // A dictated draw that lies outside the range is an error.
  std::int64_t Int(std::int64_t min, std::int64_t max) override;
  float Real(float min, float max) override;

 private:
  SeededRandom seeded_;
  std::deque<std::int64_t> ints_;
  std::deque<float> reals_;
  std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> byRange_;
};

}  // namespace qianfan
