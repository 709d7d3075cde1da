#pragma once

#include "content_compiler/build.h"

namespace qianfan::content {

// icons/ and art/ become art/ and its index, pictures.json. Fills the catalog's pictures.
void CompilePictures(Build& build);

}  // namespace qianfan::content
