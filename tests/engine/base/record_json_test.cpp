/*
 * Writes small records to JSON and reads them back, checking field order, exact reals, defaults
 * and refusals. Boat has one field of each supported kind and a list of nested Cargo records, so
 * most tests need no other type.
 */
#include "engine/base/record_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>

#include "engine/host/random.h"

namespace qianfan {
namespace {

enum class Tide { Ebb, Flood };

struct Cargo {
  // Defaults other than zero show whether a missing key kept the default or was merely zeroed.
  int count = 7;
  JSON_FIELDS(count)
};

struct Boat {
  bool moored = true;
  std::int64_t worth = 0;
  float speed = 0;
  double depth = 0;
  std::string name = "舟";
  Tide tide = Tide::Flood;
  std::vector<Cargo> hold;
  // Left out of JSON_FIELDS, so it is neither written nor read.
  int notStored = 0;
  JSON_FIELDS(moored, worth, speed, depth, name, tide, hold)
};

TEST(RecordJson, WritesTheListedFieldsInOrderAndReadsThemBack) {
  const std::string text =
      ToJson(Boat{false, INT64_MAX, 0.1f, 1e-7, std::string("\"\\\0[", 4), Tide::Ebb, {{1}, {-2}}, 9});
  EXPECT_EQ(text, R"({"moored":false,"worth":9223372036854775807,"speed":0.1,"depth":1e-07,"name":"\"\\\u0000[",)"
                  R"("tide":0,"hold":[{"count":1},{"count":-2}]})");
  EXPECT_EQ(ToJson(FromJson<Boat>(text).value()), text);
}

TEST(RecordJson, RealsComeBackExactly) {
  SeededRandom random(1);
  for (int i = 0; i < 2000; ++i) {
    // Random bits reach very small and very large exponents that random values would hardly ever
    // hit. The float takes the low 32 of them.
    const std::int64_t bits = random.Int(INT64_MIN, INT64_MAX);
    const Boat boat{.speed = std::bit_cast<float>(static_cast<int>(bits)), .depth = std::bit_cast<double>(bits)};
    // NaN and infinities have no JSON form and are covered by the next test.
    if (!std::isfinite(boat.speed) || !std::isfinite(boat.depth)) continue;
    const Boat back = FromJson<Boat>(ToJson(boat)).value();
    ASSERT_EQ(back.speed, boat.speed);
    ASSERT_EQ(back.depth, boat.depth);
  }
}

TEST(RecordJson, WhatJsonCannotHoldIsReplaced) {
  // The byte E5 opens a three-byte character but a quote follows. Only the byte is replaced, and
  // the quote must survive.
  const Boat back = FromJson<Boat>(ToJson(Boat{.speed = -INFINITY, .depth = NAN, .name = "千\xE5\""})).value();
  EXPECT_EQ(back.speed, -FLT_MAX);
  EXPECT_EQ(back.depth, 0);
  EXPECT_EQ(back.name, "千\uFFFD\"");
  EXPECT_EQ(FromJson<Boat>(ToJson(Boat{.depth = INFINITY})).value().depth, DBL_MAX);
}

TEST(RecordJson, MissingKeysKeepDefaultsAndUnknownOnesAreIgnoredAtAnyDepth) {
  // Nesting this deep could exhaust the stack of a reader that calls itself for each level, even
  // under a key it ignores.
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  const Boat boat = FromJson<Boat>(R"({"hold":[{}],"name":null,"notStored":)" + deep + "}").value();
  EXPECT_EQ(ToJson(boat), ToJson(Boat{.hold = {Cargo{}}}));
}

TEST(RecordJson, RefusesBadTextAndWrongKinds) {
  // The large whole numbers are one past the 64-bit and 32-bit limits. One bad element in the list
  // refuses the whole boat.
  for (const char* text : {"", "null", "[]", "{", "{} x", R"({"moored":1})", R"({"worth":1.5})", R"({"name":3})",
                           R"({"worth":9223372036854775808})", R"({"depth":1e999})", R"({"tide":"Ebb"})",
                           R"({"hold":{}})", R"({"hold":[null]})", R"({"hold":[{"count":2147483648}]})"}) {
    EXPECT_FALSE(FromJson<Boat>(text)) << text;
  }
}

}  // namespace
}  // namespace qianfan
