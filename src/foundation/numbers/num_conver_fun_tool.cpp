/*
 * Shortens an amount of money to a number and a unit word. Each entry point first chooses between
 * digits and a unit by the amount's size, and UnitKey tells whether the unit has a word. InUnits
 * then does the cutting and looks up the word in the current texts.
 */
#include "foundation/numbers/num_conver_fun_tool.h"

#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredMillion = 100'000'000;

constexpr std::pair<std::int64_t, const char*> kUnitKeys[] = {
    {kTenThousand, "tx_code_unitW"},       {1'000'000, "tx_code_unitM"},       {10'000'000, "tx_code_unitT"},
    {kHundredMillion, "tx_code_unitE"},    {10'000'000'000, "tx_code_unitBE"}, {100'000'000'000, "tx_code_unitQE"},
    {1'000'000'000'000, "tx_code_unitWE"},
};

// Matches the exact value, so a unit outside the table gives null. InUnits uses the result
// unchecked, so its callers test it first.
const char* UnitKey(std::int64_t unit) {
  for (const auto& [value, key] : kUnitKeys) {
    if (value == unit) return key;
  }
  return nullptr;
}

// In single precision, where 99,999,999 is not below a hundred million: it shows as 0.9亿.
bool IsBelow(std::int64_t count, std::int64_t limit) {
  // The absolute value makes debts follow the same limits: -20,000 gets a unit just as 20,000
  // does.
  return std::fabs(static_cast<float>(count)) < static_cast<float>(limit);
}

std::string InUnits(double count, std::int64_t unit) {
  // Counts whole tenths of the unit: 19,999 / 1,000 is cut to 19 and shows as 1.9, while 20,500
  // gives 20 and shows as 2 without a decimal.
  const std::int64_t tenths = TruncToLong(count / (static_cast<double>(unit) / 10));
  const std::string number = tenths % 10 != 0 ? ToText(static_cast<double>(tenths) / 10, "N1") : N0(tenths / 10);
  return number + LanguageController::GetText(UnitKey(unit));
}

}  // namespace

std::string NumConverFunTool::UnitConver(std::int64_t count, std::int64_t unit) {
  if (IsBelow(count, unit) || !UnitKey(unit)) return ToText(count);
  return InUnits(static_cast<double>(count), unit);
}

std::string NumConverFunTool::UnitConverM(double count, std::int64_t minCount, std::int64_t unit) {
  if (IsBelow(TruncToLong(count), minCount)) return N0(count);
  return UnitKey(unit) ? InUnits(count, unit) : ToText(count);
}

std::string NumConverFunTool::UnitConverMOB(double count) {
  const std::int64_t whole = TruncToLong(count);
  // Ten thousand is both limit and unit here, so 9,999 keeps its digits and 12,345 becomes 1.2
  // units.
  if (IsBelow(whole, kHundredMillion)) return UnitConverM(count, kTenThousand, kTenThousand);
  return UnitConver(whole, kHundredMillion);
}

}  // namespace qianfan
