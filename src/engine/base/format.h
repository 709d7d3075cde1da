#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qianfan {

// One value on its way into a text. It does not own a string that it is given.
class FormatArg {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  FormatArg(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  // NOLINTEND(google-explicit-constructor)

  const auto& value() const { return value_; }

 private:
  std::variant<std::int64_t, float, double, std::string_view> value_;
};

// `style` is "" (integers in full, doubles with 15 significant digits, floats with 7, "1.5E+15" beyond), "N0" or "N1"
// (grouped), "f1" or "F2" (fixed), "D2" (padded), or a picture such as "0,0", "0.00" or "#,##0.000". Shown decimals
// round halves away from zero. Nothing depends on the locale.
std::string ToText(FormatArg value, std::string_view style = {});

// Digits grouped in threes: how money is shown nearly everywhere.
inline std::string N0(FormatArg value) { return ToText(value, "N0"); }

// Fills "{0}" and "{0:N0}"; "{{" and "}}" are braces. A placeholder without an argument stays and logs an error.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatWith(pattern, list);
}

}  // namespace qianfan
