/*
 * Puts the small tables in place of the shipped content before a test launches the game, and
 * compares messages without regard to markup or the kind of comma.
 */
#include "support/game_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/text.h"

namespace qianfan {

GameTest::GameTest() {
  const ContentFiles tables(ShareFolder() / "test_tables");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tables.folder())) {
    if (!entry.is_regular_file()) continue;
    // The relative path keeps subfolders in the name, and UseTable adds the extension again.
    std::filesystem::path name = entry.path().lexically_relative(tables.folder());
    const std::string rows = tables.Read(name).value();
    UseTable(name.replace_extension(), rows);
  }
}

void GameTest::TearDown() {
  Quit();
  EXPECT_EQ(log.TakeErrors(), Lines{});
}

void GameTest::UseTable(const std::string& name, std::string_view rows) {
  // Expects plain line breaks, and ends the table with exactly one. Both scripts get the same
  // bytes.
  const std::string bytes = ReplaceAll(Trim(rows), "\n", "\r\n") + "\r\n";
  for (const char* script : {"ChineseSimplifiedData/", "ChineseTraditionalData/"}) {
    content.Replace(script + name + ".csv", bytes);
  }
}

bool Mentions(const std::vector<std::string>& messages, std::string_view text) {
  const std::string plain = WithAsciiCommas(StripMarkup(text));
  return std::ranges::any_of(messages,
                             [&](const std::string& message) { return Contains(WithAsciiCommas(message), plain); });
}

}  // namespace qianfan
