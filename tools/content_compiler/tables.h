#pragma once

#include "content_compiler/build.h"

namespace qianfan::content {

// tables/ is checked against its typed headers and written in both scripts. Needs the catalog's pictures.
void CompileTables(Build& build);

}  // namespace qianfan::content
