#pragma once

#include "content_compiler/build.h"

namespace qianfan::content {

// texts/ and long_texts/ become the language lists of both scripts. Fills the catalog's text keys.
void CompileTexts(Build& build);

}  // namespace qianfan::content
