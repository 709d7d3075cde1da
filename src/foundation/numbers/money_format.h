#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qianfan {

struct MoneyDetail {
  double Number = 0;
  std::string FormattedNumber;
  std::string Scale;  // "" below a million
};

// The idle mode's money: "12.34M", then B, T, a to z, aa to zz and so on, by powers of a thousand.
class MoneyFormat {
 public:
  // The smallest power of ten that gets a suffix.
  static constexpr int lowestScale = 6;
  // The suffixes by power of ten.
  static const std::map<int, std::string>& Scales();

  // NaN shows as 0 and an infinity as the largest amount, which is also how they are saved.
  static MoneyDetail GetNumberDetails(double money);
  static MoneyDetail GetMoney(double unformatted) { return GetNumberDetails(unformatted); }
  static std::string Default(double unformatted);

  // Both throw std::invalid_argument for a text that is not a number.
  static MoneyDetail GetNumberDetails(std::string_view money);
  static std::string Default(std::string_view unformatted);

  // The characters before the decimal point of a number's text, a minus sign included.
  static int DigitCount(std::string_view sNum);
};

}  // namespace qianfan
