#pragma once

#include <filesystem>

#include "content_compiler/build.h"

namespace qianfan::content {

// Checks that the texts, pictures and sounds named by the C++ and QML files below `folder` exist, and that each call
// fills the placeholders of its text.
void CheckCode(const std::filesystem::path& folder, const Catalog& catalog, Diagnostics& diagnostics);

}  // namespace qianfan::content
