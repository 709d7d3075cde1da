#pragma once

#include <string>
#include <string_view>

#include "content_compiler/diagnostics.h"

namespace qianfan::content {

// Reports what Qt's SVG Tiny renderer would drop without a word: elements and attributes that it lacks, references to
// missing ids, tags that do not pair up, and a missing viewBox.
void CheckSvg(std::string_view svg, const std::string& file, Diagnostics& diagnostics);

}  // namespace qianfan::content
