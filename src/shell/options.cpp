/*
 * Reads the command line into Options and refuses anything it does not know with a one-line
 * exception. Defaults come from the system: its locale, its data folder and a random seed. Each
 * option that was given replaces its default, and a help or version request only fills in the
 * answer for the caller to print.
 */
#include "shell/options.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QStandardPaths>
#include <random>
#include <stdexcept>

namespace qianfan {
namespace {

constexpr const char* kHelp = R"(Usage: qianfan [options]

  --data-dir DIR     where the save lives (default: $XDG_DATA_HOME/qianfan)
  --language SCRIPT  simplified or traditional (default: by the system's locale)
  --settings FILE    a JSON file whose keys override the built-in settings
  --seed N           makes the game's draws repeatable
  --version          prints the version
  --help             prints this)";

// Being noreturn, it lets ParseLanguage end without a return value.
[[noreturn]] void Refuse(const QString& why) { throw std::runtime_error(why.toStdString()); }

// Every locale not in traditional Han script gets simplified, an English one included.
LanguageType SystemLanguage() {
  const bool traditional = QLocale::system().script() == QLocale::TraditionalHanScript;
  return traditional ? LanguageType::ChineseTraditional : LanguageType::ChineseSimplified;
}

// The generic location depends on no application name, and no application exists yet.
std::filesystem::path DefaultDataFolder() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qianfan").toStdString();
}

// Empty text, trailing letters and numbers beyond 64 bits all clear the flag and are refused.
std::uint64_t ParseSeed(const QString& text) {
  bool isNumber = false;
  const std::uint64_t seed = text.toULongLong(&isNumber);
  if (!isNumber) Refuse("--seed takes a whole number, not '" + text + "'");
  return seed;
}

}  // namespace

LanguageType Options::ParseLanguage(const QString& name) {
  if (name == "simplified") return LanguageType::ChineseSimplified;
  if (name == "traditional") return LanguageType::ChineseTraditional;
  Refuse("--language takes simplified or traditional, not '" + name + "'");
}

Options Options::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({QCommandLineOption("help"), QCommandLineOption("version")});
  // The third field names a value, which makes the option demand one. Without it the option would
  // be a bare flag like --help.
  for (const char* name : {"data-dir", "language", "settings", "seed"}) parser.addOption({name, "", "value"});
  // Unlike process(), parse() neither prints nor exits, so the error reaches the caller as an
  // exception.
  if (!parser.parse(arguments)) Refuse(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) Refuse("unexpected argument '" + parser.positionalArguments()[0] + "'");

  Options options;
  if (parser.isSet("version")) options.answer = "qianfan " QIANFAN_VERSION;
  // Set after the version, so help wins if both are asked for. The other options are still
  // checked: --version --seed x is refused, not answered.
  if (parser.isSet("help")) options.answer = kHelp;
  options.dataFolder = DefaultDataFolder();
  if (parser.isSet("data-dir")) options.dataFolder = parser.value("data-dir").toStdString();
  options.language = parser.isSet("language") ? ParseLanguage(parser.value("language")) : SystemLanguage();
  if (parser.isSet("settings")) options.settingsFile = parser.value("settings").toStdString();
  // A drawn seed has only the width of an unsigned int, while a given one may use all 64 bits.
  options.seed = parser.isSet("seed") ? ParseSeed(parser.value("seed")) : std::random_device()();
  return options;
}

}  // namespace qianfan
