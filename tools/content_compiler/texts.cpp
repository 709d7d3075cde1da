/*
 * Turns the short texts, which are rows of CSV files, and the long texts, which are whole files,
 * into two lists, each written in Simplified and in Traditional script. Both readers return pairs
 * of name and text in the order of the finished rows. What they find wrong goes to
 * build.diagnostics and the reading goes on. Reading the short texts also fills the catalog's
 * argument counts.
 */
#include "content_compiler/texts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content_compiler/source.h"
#include "content_compiler/strings.h"
#include "content_compiler/text_check.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

// The game finds a long text by its row, so the order is fixed.
constexpr std::array<std::string_view, 8> kLongTextNames = {
    "BBC_strContent_Android", "BBC_strContent_IOS", "introduce_text",    "strExplain",
    "ChildExplain",           "HeirloomExplain",    "QualifyingExplain", "OnHookExplain"};

using KeyedTexts = std::vector<std::pair<std::string, std::string>>;

KeyedTexts ReadShortTexts(Build& build) {
  KeyedTexts texts;
  UniqueNames keys("text key");
  for (const auto& file : ListFiles(build.content / "texts", ".csv")) {
    for (const auto& [place, cells] : ReadRows(file, "key,text", LastColumn::kMayHoldCommas, build.diagnostics)) {
      const std::string& key = cells[0];
      const std::string& text = cells[1];
      if (!IsName(key)) build.diagnostics.Error(place, "the key '{}' is not letters, digits and underscores", key);
      if (text.empty()) build.diagnostics.Error(place, "the text of '{}' is empty", key);
      CheckEscapes(text, place, build.diagnostics);
      CheckMarks(text, place, build.diagnostics);
      const int arguments = CheckPlaceholders(text, place, build.diagnostics);
      // A repeated key is left out only after its text has been checked, so the first definition
      // keeps its argument count and its row.
      if (!keys.Add(key, place, build.diagnostics)) continue;
      build.catalog.text_arguments[key] = arguments;
      texts.emplace_back(key, text);
    }
  }
  return texts;
}

// Puts a text on one line, without its final line breaks. A backslash is doubled, so that a typed
// \n stays distinct from a real line break, which becomes \n.
std::string EscapeLongText(std::string_view text) {
  while (text.ends_with('\n')) text.remove_suffix(1);
  std::string escaped;
  for (const char c : text) {
    if (c == '\n' || c == '\\') escaped += '\\';
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped;
}

KeyedTexts ReadLongTexts(Build& build) {
  const std::filesystem::path folder = build.content / "long_texts";
  for (const auto& file : ListFiles(folder, ".txt")) {
    // The loop below goes by the list of names, so a misnamed file would otherwise be passed over
    // in silence.
    if (std::ranges::count(kLongTextNames, NameBelow(folder, file)) == 0) {
      build.diagnostics.Error({file}, "the game has no long text of this name");
    }
  }
  KeyedTexts texts;
  for (const std::string_view name : kLongTextNames) {
    const std::filesystem::path file = folder / fmt::format("{}.txt", name);
    const std::string text = ReadSource(file, build.diagnostics);
    int row = 1;
    for (const std::string& line : Split(text, '\n')) CheckMarks(line, {file, row++}, build.diagnostics);
    texts.emplace_back(name, EscapeLongText(text));
  }
  return texts;
}

// Nothing is quoted: the text "x,y" of key "a" becomes the row "a,x,y", which must be split at its
// first comma only.
void AddLanguageList(Build& build, const std::string& file_name, const std::string& header, const KeyedTexts& texts) {
  std::string simplified = header + "\r\n";
  std::string traditional = simplified;
  for (const auto& [key, text] : texts) {
    simplified += key + ',' + text + "\r\n";
    traditional += key + ',' + build.traditional.Convert(text) + "\r\n";
  }
  build.output.Add("Language/Simplified/" + file_name, std::move(simplified));
  build.output.Add("Language/Traditional/" + file_name, std::move(traditional));
}

}  // namespace

void CompileTexts(Build& build) {
  AddLanguageList(build, "LanguageTextList.csv", "key,text", ReadShortTexts(build));
  AddLanguageList(build, "LanguageContent.csv", "name,text", ReadLongTexts(build));
}

}  // namespace qianfan::content
