#pragma once

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/language/language_type.h"

namespace qianfan {

// The command line. It is read before Qt starts, so that it works without a display.
struct Options {
  // Throws std::runtime_error, with one line, at a bad option.
  static Options Parse(const QStringList& arguments);
  static LanguageType ParseLanguage(const QString& name);

  // The help or the version, if one was asked for: it is printed, and the game does not start.
  std::optional<std::string> answer;
  std::filesystem::path dataFolder;
  LanguageType language = LanguageType::ChineseSimplified;
  std::optional<std::filesystem::path> settingsFile;
  std::uint64_t seed = 0;
};

}  // namespace qianfan
