/*
 * Int and Real both take their bits from Next, which moves the one shared state on, so the order
 * of calls decides what each gets. NewGuid leaves that state alone.
 */
#include "engine/host/random.h"

#include <fmt/format.h>

#include <random>

namespace qianfan {

// SplitMix64.
std::uint64_t SeededRandom::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

std::int64_t SeededRandom::Int(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  // Keeping the draws below 2^64 mod span would favour the low end of the range.
  const std::uint64_t surplus = -span % span;
  // With a span of 10 the surplus is 6, so draws of 0 to 5 are thrown away and each remainder is
  // equally likely.
  std::uint64_t bits = Next();
  while (bits < surplus) bits = Next();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % span);
}

float SeededRandom::Real(float min, float max) {
  // The 24 bits kept run from 0 to this number, so both ends can be drawn.
  constexpr double kLastStep = (1 << 24) - 1;
  const double share = static_cast<double>(Next() >> 40) / kLastStep;
  return static_cast<float>(min * (1 - share) + max * share);
}

std::string NewGuid() {
  std::random_device entropy;
  const auto bits = [&entropy](int count) { return std::uint64_t{entropy()} >> (32 - count); };
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                     bits(16), bits(32));
}

}  // namespace qianfan
