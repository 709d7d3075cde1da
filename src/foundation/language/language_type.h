#pragma once

namespace qianfan {

// The script of all tables and texts.
enum class LanguageType { ChineseSimplified = 0, ChineseTraditional = 1 };

}  // namespace qianfan
