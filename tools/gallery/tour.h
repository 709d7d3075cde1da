#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "window_driver/window_driver.h"

namespace qianfan {

// A walk through some screens of a fresh game, taking pictures on the way.
class Tour : public WindowDriver {
 public:
  using Walk = void (*)(Tour&);

  // All tours by name. One signs on by being defined: `const bool kMarket = Tour::Add("market", VisitMarket);`
  static std::map<std::string, Walk>& All();
  static bool Add(const std::string& name, Walk walk) { return All().emplace(name, walk).second; }

  Tour(std::filesystem::path folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

  // Writes <tour>-<name>.png and checks what is on it.
  void Shoot(const std::string& name);

  // The views that are on a picture.
  std::set<std::string> pictured;
  // The processor time up to each picture's first frame, the loading of all that is new on it included.
  std::multimap<double, std::string> openingMs;

 private:
  std::filesystem::path folder_;
  std::string name_;
};

}  // namespace qianfan
