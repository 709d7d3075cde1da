#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Inside a record, lists the fields that are stored, in the order of their keys. A field may be a bool, int,
// std::int64_t, float, double, std::string, enumeration, another record, or a std::vector of any but bool.
#define JSON_FIELDS(...)                                       \
  static constexpr std::string_view kJsonNames = #__VA_ARGS__; \
  void VisitJsonFields(auto visit) { visit(__VA_ARGS__); }     \
  void VisitJsonFields(auto visit) const { visit(__VA_ARGS__); }

namespace qianfan {
namespace record_json {

template <class T>
concept Record = requires {
  T::kJsonNames;
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

std::vector<std::string_view> SplitNames(std::string_view names);

template <Record T>
const std::string_view* NamesOf() {
  static const std::vector<std::string_view> names = SplitNames(T::kJsonNames);
  return names.data();
}

class Writer {
 public:
  void Write(bool value);
  void Write(int value);
  void Write(std::int64_t value);
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);
  void Write(Enumeration auto value) { Write(static_cast<int>(value)); }

  template <class T>
  void Write(const std::vector<T>& list) {
    text_ += '[';
    for (const T& element : list) {
      Separate();
      Write(element);
    }
    text_ += ']';
  }

  template <Record T>
  void Write(const T& record) {
    text_ += '{';
    const std::string_view* name = NamesOf<T>();
    record.VisitJsonFields([&](const auto&... fields) { ((Key(*name++), Write(fields)), ...); });
    text_ += '}';
  }

  std::string Take() { return std::move(text_); }

 private:
  void Separate();
  void Key(std::string_view name);

  std::string text_;
};

// One value of a parsed text. Each Read says whether the value was of the kind asked for.
class Reader {
 public:
  static bool Parse(std::string_view text, const std::function<bool(Reader)>& read);

  bool Read(bool& value) const;
  bool Read(int& value) const;
  bool Read(std::int64_t& value) const;
  bool Read(float& value) const;
  bool Read(double& value) const;
  bool Read(std::string& value) const;

  template <Enumeration T>
  bool Read(T& value) const {
    int number = 0;
    if (!Read(number)) return false;
    value = static_cast<T>(number);
    return true;
  }

  template <class T>
  bool Read(std::vector<T>& list) const {
    const std::optional<std::size_t> size = ArraySize();
    if (!size) return false;
    list.clear();
    for (std::size_t i = 0; i < *size; ++i) {
      if (!Element(i).Read(list.emplace_back())) return false;
    }
    return true;
  }

  template <Record T>
  bool Read(T& record) const {
    bool good = IsObject();
    const std::string_view* name = NamesOf<T>();
    record.VisitJsonFields([&](auto&... fields) { good = (good && ... && ReadMember(*name++, fields)); });
    return good;
  }

 private:
  explicit Reader(const void* node) : node_(node) {}

  template <class T>
  bool ReadMember(std::string_view name, T& field) const {
    const Reader member = Member(name);
    return !member.node_ || member.Read(field);
  }

  bool IsObject() const;
  Reader Member(std::string_view name) const;
  std::optional<std::size_t> ArraySize() const;
  Reader Element(std::size_t index) const;

  const void* node_;  // untyped, which keeps the parser's large header out of this one
};

}  // namespace record_json

// Always valid JSON: NaN is written as 0, an infinity as the largest finite value and a malformed byte as U+FFFD.
template <class T>
std::string ToJson(const T& record) {
  record_json::Writer writer;
  writer.Write(record);
  return writer.Take();
}

// A key that is missing or null keeps its default, and an unknown key is ignored. Bad JSON, a value of the wrong kind
// or an integer that does not fit gives nothing. An enumeration takes any int, named or not.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  T record{};
  if (!record_json::Reader::Parse(text, [&](record_json::Reader root) { return root.Read(record); })) {
    return std::nullopt;
  }
  return record;
}

}  // namespace qianfan
