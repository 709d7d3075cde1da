#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// All strings of the game are UTF-8.
namespace qianfan {

// The characters of a text, one string each. A malformed byte becomes U+FFFD.
std::vector<std::string> Characters(std::string_view text);
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);

// Removes white space, the ideographic blank included, from both ends.
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Hints and explanations show ASCII commas in place of the full-width ones that tables must be written with.
std::string WithAsciiCommas(std::string_view text);
// Turns the two characters backslash and n of a table cell into a line break.
std::string WithLineBreaks(std::string_view text);

// The game's rich text knows <color=#RRGGBB>, <color=#RRGGBBAA> and <b>; everything else in it is literal.
std::string Colored(std::string_view text, std::string_view rrggbbaa);
// Makes a name that a player typed or a server sent safe to put into rich text.
std::string EscapeMarkup(std::string_view text);
std::string StripMarkup(std::string_view rich);
// Rich text as the HTML subset that the window draws (colours as #AARRGGBB, line breaks as <br>).
std::string MarkupToHtml(std::string_view rich);

// Puts a word joiner (U+2060) wherever a wrapped line must not break: between a number and the measure word or unit
// that follows it (10级, 3000万元, 24小时), between 第 and its number, and inside each of `phrases`. Works on plain
// text and on the HTML that the window draws; tags and entities are left whole.
std::string WithUnbrokenRuns(std::string_view text, const std::vector<std::string>& phrases);

}  // namespace qianfan
