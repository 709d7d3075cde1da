/*
 * Turns records into JSON text and back. The header's templates visit a record's fields and end in
 * the overloads here, which append a value to the Writer's one string or take it from a tree that
 * nlohmann::json has parsed. Names and fields are paired by position, so the list from SplitNames
 * must keep the order of the fields. A Reader is only a pointer into the tree and is valid only
 * while the callback given to Parse runs.
 */
#include "engine/base/record_json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"

namespace qianfan::record_json {
namespace {

// `node` must not be null: ReadMember catches the null that Member gives for an absent key before
// it reads.
const nlohmann::json& Parsed(const void* node) { return *static_cast<const nlohmann::json*>(node); }

// A real gets the fewest digits that read back as the same value.
void AppendNumber(std::string& text, auto value) {
  // The longest output is a double such as -2.2250738585072014e-308, 24 characters, so to_chars
  // cannot run out of room and its error code is not looked at.
  char digits[32];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
}

// How many bytes at the start of `text` may stand in a JSON string as they are.
std::size_t PlainLength(std::string_view text) {
  std::size_t plain = 0;
  while (plain < text.size()) {
    const auto byte = static_cast<unsigned char>(text[plain]);
    // A byte that needs an escape counts as length 0, just like malformed UTF-8, so one test ends
    // the run for both.
    const std::size_t length = byte < ' ' || byte == '"' || byte == '\\' ? 0 : Utf8Length(text.substr(plain));
    if (length == 0) break;
    plain += length;
  }
  return plain;
}

void AppendEscaped(std::string& text, unsigned char byte) {
  constexpr std::string_view kHex = "0123456789abcdef";
  if (byte >= 0x80) {
    text += kReplacementCharacter;
  } else if (byte < ' ') {
    text += {'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
  } else {
    text += {'\\', static_cast<char>(byte)};
  }
}

}  // namespace

std::vector<std::string_view> SplitNames(std::string_view names) {
  std::vector<std::string_view> split = Split(names, ",");
  // The macro's text has a blank after each comma, which must not become part of a key. The views
  // point into `names`, which has to outlive them.
  for (std::string_view& name : split) name = Trim(name);
  return split;
}

void Writer::Write(bool value) { text_ += value ? "true" : "false"; }
void Writer::Write(int value) { AppendNumber(text_, value); }
void Writer::Write(std::int64_t value) { AppendNumber(text_, value); }
// to_chars would spell the special values as nan and inf, which JSON does not have.
void Writer::Write(float value) { AppendNumber(text_, Finite<float>(value)); }
void Writer::Write(double value) { AppendNumber(text_, Finite<double>(value)); }

void Writer::Write(const std::string& value) {
  text_ += '"';
  for (std::string_view rest = value; !rest.empty();) {
    const std::size_t plain = PlainLength(rest);
    text_ += rest.substr(0, plain);
    if (plain == rest.size()) break;
    AppendEscaped(text_, rest[plain]);
    // Only one byte is dropped, so what follows a malformed byte is judged afresh: a three-byte
    // character cut off after two bytes gives two replacement characters.
    rest.remove_prefix(plain + 1);
  }
  text_ += '"';
}

void Writer::Separate() {
  // An opening bracket at the end means that this is the first entry. A string value cannot be
  // mistaken for one, since it ends in a quote.
  if (text_.back() != '[' && text_.back() != '{') text_ += ',';
}

void Writer::Key(std::string_view name) {
  Separate();
  text_ += '"';
  text_ += name;
  text_ += "\":";
}

// Neither parsing nor freeing recurses, and reading goes only as deep as the record: any nesting is safe.
bool Reader::Parse(std::string_view text, const std::function<bool(Reader)>& read) {
  // With exceptions off, malformed text gives a discarded value. The tree lives in this call, so
  // `read` must not keep its Reader.
  const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  return !root.is_discarded() && read(Reader(&root));
}

bool Reader::Read(bool& value) const {
  if (!Parsed(node_).is_boolean()) return false;
  value = Parsed(node_).get<bool>();
  return true;
}

bool Reader::Read(int& value) const {
  std::int64_t wide = 0;
  // Reading the wide type first lets a number such as 3000000000 be refused instead of wrapped,
  // with `value` left as it was.
  if (!Read(wide) || !std::in_range<int>(wide)) return false;
  value = static_cast<int>(wide);
  return true;
}

bool Reader::Read(std::int64_t& value) const {
  const nlohmann::json& node = Parsed(node_);
  if (!node.is_number_integer()) return false;
  // The parser stores non-negative integers as unsigned, and 9223372036854775808 would turn
  // negative in the conversion below.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) return false;
  value = node.get<std::int64_t>();
  return true;
}

bool Reader::Read(float& value) const {
  double wide = 0;
  if (!Read(wide)) return false;
  value = Finite<float>(wide);
  return true;
}

bool Reader::Read(double& value) const {
  // Integers count as numbers too, so 3 is accepted for a real field, while 3.0 is refused for an
  // integer one.
  if (!Parsed(node_).is_number()) return false;
  value = Parsed(node_).get<double>();
  return true;
}

bool Reader::Read(std::string& value) const {
  if (!Parsed(node_).is_string()) return false;
  value = Parsed(node_).get<std::string>();
  return true;
}

bool Reader::IsObject() const { return Parsed(node_).is_object(); }

Reader Reader::Member(std::string_view name) const {
  const auto found = Parsed(node_).find(name);
  // A null node stands for both a missing key and a null value; ReadMember takes it as success and
  // leaves the field alone.
  return Reader(found == Parsed(node_).end() || found->is_null() ? nullptr : &*found);
}

std::optional<std::size_t> Reader::ArraySize() const {
  if (!Parsed(node_).is_array()) return std::nullopt;
  return Parsed(node_).size();
}

// The index is not checked here and must be below ArraySize.
Reader Reader::Element(std::size_t index) const { return Reader(&Parsed(node_)[index]); }

}  // namespace qianfan::record_json
