#pragma once

#include <cstdint>
#include <string>

namespace qianfan {

class Random {
 public:
  virtual ~Random() = default;
  // In [min, max); an empty range gives min.
  virtual std::int64_t Int(std::int64_t min, std::int64_t max) = 0;
  // In [min, max].
  virtual float Real(float min, float max) = 0;
};

// A seed gives the same draws on every machine.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::int64_t Int(std::int64_t min, std::int64_t max) override;
  float Real(float min, float max) override;

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// A random GUID in its hyphenated lower-case form, from the system's entropy: two players with one seed differ.
std::string NewGuid();

}  // namespace qianfan
