#pragma once

#include <string_view>

#include "content_compiler/diagnostics.h"

namespace qianfan::content {

// Reports braces that are neither a placeholder ({0}, {1:N0}) nor doubled. Returns how many arguments the text needs.
int CheckPlaceholders(std::string_view text, const Place& place, Diagnostics& diagnostics);

// Reports a backslash that does not begin \n, \t, \uXXXX or a second backslash.
void CheckEscapes(std::string_view text, const Place& place, Diagnostics& diagnostics);

// Reports the small marks that the house style rules out: "..." or a lone … for ……, a Latin x for ×, a space before
// %, spaces around · (except a · that opens a line as a bullet) and a half-width colon after Chinese.
void CheckMarks(std::string_view text, const Place& place, Diagnostics& diagnostics);

}  // namespace qianfan::content
