#pragma once

#include <string_view>

#include "content_compiler/diagnostics.h"
#include "content_compiler/traditional.h"

namespace qianfan::content {

// Reports a person's name whose Traditional spelling does not begin with the family's own: 范, 岳 and 余 are surnames,
// and no conversion may make them the 範 of a model, the 嶽 of a mountain or the 餘 of a remainder. A name may follow a
// title, as in 学长·陆远舟.
void CheckSurname(std::string_view name, std::string_view converted, const Traditional& traditional, const Place& place,
                  Diagnostics& diagnostics);

}  // namespace qianfan::content
