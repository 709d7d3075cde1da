// Takes a picture of every screen and dialog, and fails on whatever is wrong with one.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>
#include <iostream>

#include "engine/base/log.h"
#include "gallery/tour.h"
#include "shell/options.h"

namespace qianfan {
namespace {

constexpr const char* kUsage = "usage: gallery OUTDIR [--language simplified|traditional] [--only TOUR]... [--timings]";

// Collects the results of the tours that ran. A view that is in views but not in pictured came up
// in some game without being on a picture.
struct Findings {
  std::set<std::string> views;
  std::set<std::string> pictured;
  std::multimap<double, std::string> openingMs;
  int faults = 0;
};

void Take(const std::string& name, const std::filesystem::path& folder, LanguageType language, Findings& findings) {
  // Declared outside the block so that it outlives the tour, and errors logged while the game is
  // torn down are still recorded.
  LogRecorder log;
  {
    Tour tour(folder, name);
    tour.language = language;
    Tour::All().at(name)(tour);
    // The surfaces belong to the tour's game, so their views are noted before the block ends.
    for (const Surface* surface : tour.game().scene().surfaces()) findings.views.insert(surface->view());
    findings.pictured.merge(tour.pictured);
    findings.openingMs.merge(tour.openingMs);
  }
  const std::vector<std::string> errors = log.TakeErrors();
  // Repeats are printed once but counted in full: the same error three times gives one line and
  // three faults.
  for (const std::string& error : std::set(errors.begin(), errors.end())) std::cerr << name << ": " << error << '\n';
  findings.faults += static_cast<int>(errors.size());
}

int RunGallery(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({{"language", "", "script", "simplified"}, {"only", "", "tour"}, QCommandLineOption("timings")});
  // The parser takes the first argument for the program's name, so the one positional left is
  // OUTDIR.
  if (!parser.parse(arguments) || parser.positionalArguments().size() != 1) throw std::runtime_error(kUsage);
  const LanguageType language = Options::ParseLanguage(parser.value("language"));
  const std::filesystem::path folder = parser.positionalArguments()[0].toStdString();
  const QStringList only = parser.values("only");
  for (const QString& name : only) {
    // Checked before the folder is made or a tour runs, so a misspelt name costs nothing.
    if (!Tour::All().contains(name.toStdString())) throw std::runtime_error("no tour is named " + name.toStdString());
  }
  std::filesystem::create_directories(folder);

  const OffscreenApp app;
  Findings findings;
  for (const auto& [name, walk] : Tour::All()) {
    if (only.isEmpty() || only.contains(QString::fromStdString(name))) Take(name, folder, language, findings);
  }
  for (const std::string& view : findings.views) {
    // With --only, a view may be missing just because the tour that pictures it was left out, so
    // the check is for full runs.
    if (!only.isEmpty() || findings.pictured.contains(view)) continue;
    std::cerr << "no picture shows " << view << '\n';
    ++findings.faults;
  }
  if (parser.isSet("timings")) {
    for (const auto& [ms, picture] : findings.openingMs) std::cout << std::lround(ms) << " ms " << picture << '\n';
  }
  std::cout << findings.pictured.size() << " views pictured, " << findings.faults << " faults\n";
  return findings.faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qianfan

// Exits with 0 when there are no faults, 1 when there are some, and 2 when an exception such as a
// usage error ended the run.
int main(int argc, char** argv) {
  try {
    return qianfan::RunGallery(QStringList(argv, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 2;
  }
}
