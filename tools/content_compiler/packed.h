#pragma once

#include <string>

#include "content_compiler/build.h"

namespace qianfan::content {

// packed/ becomes the three .data files, scrambled with `key`. Needs the catalog's pictures.
void CompilePackedTables(Build& build, const std::string& key);

}  // namespace qianfan::content
