/*
 * Tests the form of identity-card numbers and names without asking the service. CheckIDCard picks
 * the rule by length, and both rules share the region test and the date parser, while names are
 * tested character by character.
 */
#include "platform/compliance/anti_validation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/base/text.h"
#include "platform/compliance/time_tool.h"

namespace qianfan::Tarn {
namespace {

// The x between codes keeps a match from straddling two of them: "4554" would contain 55, which is
// not listed.
constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

// GB 11643-1999
constexpr std::array kCheckWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

// UTF-8 sorts as its code points do, so characters can be compared as they stand.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNameRanges{
    {{"·", "·"}, {"〇", "〇"}, {"\u3400", "\u4DBF"}, {"\u4E00", "\u9FFF"}, {"\uE000", "\uFAFF"}}};

bool IsDigitsOfARegion(std::string_view digits) {
  // The digit test is needed for the lookup too, since "1x" would also be found in the list.
  return digits.find_first_not_of("0123456789") == std::string_view::npos && Contains(kRegions, digits.substr(0, 2));
}

bool IsNameCharacter(std::string_view character) {
  return std::ranges::any_of(kNameRanges,
                             [&](const auto& range) { return range.first <= character && character <= range.second; });
}

}  // namespace

bool AntiValidation::CheckIDCard(std::string_view number) {
  return number.size() == 18 ? CheckIDCard18(number) : number.size() == 15 && CheckIDCard15(number);
}

bool AntiValidation::CheckIDCard18(std::string_view number) {
  // The last place is left out here, as it may be an x.
  if (!IsDigitsOfARegion(number.substr(0, kCheckWeights.size()))) return false;
  if (!TimeTool::ParseCompactDate(number.substr(6, 8))) return false;
  int sum = 0;
  for (std::size_t i = 0; i < kCheckWeights.size(); ++i) sum += (number[i] - '0') * kCheckWeights[i];
  // A sum of 167 leaves 2 after division by 11, which picks 'x'. Lowering the last character lets
  // 'X' pass too.
  return kCheckCharacters[sum % kCheckCharacters.size()] == std::tolower(static_cast<unsigned char>(number.back()));
}

// These numbers were issued before 2000.
bool AntiValidation::CheckIDCard15(std::string_view number) {
  // "900307" becomes "19900307"; this short form has no check character to compare.
  return IsDigitsOfARegion(number) && TimeTool::ParseCompactDate("19" + std::string(number.substr(6, 6)));
}

bool AntiValidation::IsCN(std::string_view name) {
  const std::vector<std::string> characters = Characters(name);
  return characters.size() >= 2 && characters.size() <= 25 && std::ranges::all_of(characters, IsNameCharacter);
}

}  // namespace qianfan::Tarn
