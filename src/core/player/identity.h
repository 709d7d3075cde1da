#pragma once

namespace qianfan {

// The circumstances that a life starts in.
enum class Identity { Difficult = 0, Normal = 1, simple = 2 };

}  // namespace qianfan
