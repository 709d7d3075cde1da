#include "content_compiler/surnames.h"

#include <algorithm>
#include <array>
#include <string>

namespace qianfan::content {

namespace {

struct Surname {
  std::string_view simplified;
  std::string_view traditional;
};

// Looked for first, so that 万俟 is not taken for 万 and the second character of 澹台 is checked too.
constexpr std::array kCompoundSurnames = {
    Surname{"上官", "上官"}, Surname{"万俟", "万俟"}, Surname{"东方", "東方"}, Surname{"东郭", "東郭"},
    Surname{"令狐", "令狐"}, Surname{"公孙", "公孫"}, Surname{"公羊", "公羊"}, Surname{"南宫", "南宮"},
    Surname{"单于", "單于"}, Surname{"司徒", "司徒"}, Surname{"司空", "司空"}, Surname{"司马", "司馬"},
    Surname{"呼延", "呼延"}, Surname{"夏侯", "夏侯"}, Surname{"太史", "太史"}, Surname{"宇文", "宇文"},
    Surname{"完颜", "完顏"}, Surname{"尉迟", "尉遲"}, Surname{"左丘", "左丘"}, Surname{"慕容", "慕容"},
    Surname{"拓跋", "拓跋"}, Surname{"欧阳", "歐陽"}, Surname{"淳于", "淳于"}, Surname{"澹台", "澹台"},
    Surname{"濮阳", "濮陽"}, Surname{"独孤", "獨孤"}, Surname{"皇甫", "皇甫"}, Surname{"端木", "端木"},
    Surname{"百里", "百里"}, Surname{"申屠", "申屠"}, Surname{"西门", "西門"}, Surname{"诸葛", "諸葛"},
    Surname{"贺兰", "賀蘭"}, Surname{"赫连", "赫連"}, Surname{"轩辕", "軒轅"}, Surname{"长孙", "長孫"},
    Surname{"钟离", "鍾離"}, Surname{"闻人", "聞人"},
};

// Surnames whose character, on its own, converts to another word's (于 to 於, 游 to 遊), and 肖, which Taiwan writes
// 蕭. Every other surname is written as its character converts (万 is 萬, 钟 is 鍾).
constexpr std::array kSingleSurnames = {
    Surname{"丑", "丑"}, Surname{"于", "于"}, Surname{"余", "余"}, Surname{"党", "党"}, Surname{"占", "占"},
    Surname{"台", "台"}, Surname{"后", "后"}, Surname{"咸", "咸"}, Surname{"岳", "岳"}, Surname{"干", "干"},
    Surname{"朴", "朴"}, Surname{"涂", "涂"}, Surname{"游", "游"}, Surname{"种", "种"}, Surname{"范", "范"},
    Surname{"郁", "郁"}, Surname{"肖", "蕭"}};

constexpr std::string_view kTitleSeparator = "·";

std::string_view WithoutTitle(std::string_view name) {
  const size_t separator = name.find(kTitleSeparator);
  return separator == std::string_view::npos ? name : name.substr(separator + kTitleSeparator.size());
}

std::string_view FirstCharacter(std::string_view text) {
  if (text.empty()) return text;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.substr(0, length);
}

template <size_t kCount>
const Surname* FindBeginning(std::string_view name, const std::array<Surname, kCount>& surnames) {
  const auto found =
      std::ranges::find_if(surnames, [name](const Surname& s) { return name.starts_with(s.simplified); });
  return found == surnames.end() ? nullptr : &*found;
}

// How Taiwan writes the surname that `name` begins with.
std::string TaiwaneseSurname(std::string_view name, const Traditional& traditional) {
  const Surname* listed = FindBeginning(name, kCompoundSurnames);
  if (listed == nullptr) listed = FindBeginning(name, kSingleSurnames);
  return listed != nullptr ? std::string(listed->traditional) : traditional.ConvertCharacters(FirstCharacter(name));
}

}  // namespace

void CheckSurname(std::string_view name, std::string_view converted, const Traditional& traditional, const Place& place,
                  Diagnostics& diagnostics) {
  name = WithoutTitle(name);
  converted = WithoutTitle(converted);
  if (const std::string surname = TaiwaneseSurname(name, traditional); !converted.starts_with(surname)) {
    diagnostics.Error(place,
                      "the name '{}' comes out as '{}', but its surname is '{}': give it a row in traditional.csv",
                      name, converted, surname);
  }
}

}  // namespace qianfan::content
