#include "content_compiler/traditional.h"

#include <SimpleConverter.hpp>
#include <algorithm>

#include "content_compiler/source.h"
#include "content_compiler/strings.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

// Taiwan quotes in corner brackets, 「…」, and a quotation inside another in double brackets, 『…』. Each mark
// takes the form of its depth, so a quotation already in corner brackets keeps its inner quotations apart. A closing
// single mark outside any quotation is an apostrophe, and stays.
std::string WithTaiwanQuotes(std::string_view text) {
  static constexpr std::string_view kOpening[] = {"“", "‘", "「", "『"};
  static constexpr std::string_view kClosing[] = {"”", "’", "」", "』"};
  const auto markAt = [&](const auto& marks, size_t at) -> size_t {
    for (const std::string_view mark : marks) {
      if (text.substr(at).starts_with(mark)) return mark.size();
    }
    return 0;
  };

  std::string quoted;
  int depth = 0;
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = markAt(kOpening, at)) {
      quoted += depth++ % 2 == 0 ? "「" : "『";
      at += length;
    } else if (const size_t length = markAt(kClosing, at);
               length != 0 && (depth > 0 || text.substr(at, length) == "”")) {
      depth = std::max(depth - 1, 0);
      quoted += depth % 2 == 0 ? "」" : "』";
      at += length;
    } else {
      quoted += text[at++];
    }
  }
  return quoted;
}

}  // namespace

Traditional::Traditional(const std::filesystem::path& exceptions_file, Diagnostics& diagnostics)
    : phrases_(std::make_unique<opencc::SimpleConverter>("s2twp.json")),
      characters_(std::make_unique<opencc::SimpleConverter>("s2tw.json")) {
  UniqueNames listed("word");
  for (const auto& [place, cells] :
       ReadRows(exceptions_file, "simplified,traditional,scope", LastColumn::kPlain, diagnostics)) {
    const std::string& scope = cells[2];
    if (cells[0].empty() || cells[1].empty()) {
      diagnostics.Error(place, "the word is empty");
    } else if (scope != "cell" && scope != "anywhere") {
      diagnostics.Error(place, "the scope must be 'cell' or 'anywhere', not '{}'", scope);
    } else if (listed.Add(cells[0], place, diagnostics)) {
      (scope == "cell" ? whole_cells_ : words_)[cells[0]] = cells[1];
    }
  }
}

Traditional::~Traditional() = default;

std::string Traditional::Convert(std::string_view cell) const { return ConvertWith(*phrases_, cell); }

std::string Traditional::ConvertCharacters(std::string_view cell) const { return ConvertWith(*characters_, cell); }

std::string Traditional::ConvertWith(const opencc::SimpleConverter& converter, std::string_view cell) const {
  if (IsAscii(cell)) return std::string(cell);
  if (const auto whole = whole_cells_.find(cell); whole != whole_cells_.end()) return WithTaiwanQuotes(whole->second);

  std::string converted;
  while (true) {
    // The leftmost exception wins, and of two that start together the longer, which sorts later.
    const Exceptions::value_type* exception = nullptr;
    size_t start = cell.size();
    for (const auto& word : words_) {
      if (const size_t at = cell.find(word.first); at <= start) {
        start = at;
        exception = &word;
      }
    }
    converted += converter.Convert(std::string(cell.substr(0, start)));
    if (exception == nullptr) return WithTaiwanQuotes(converted);
    converted += exception->second;
    cell.remove_prefix(start + exception->first.size());
  }
}

}  // namespace qianfan::content
