#include "gallery/tour.h"

#include <ctime>

namespace qianfan {

std::map<std::string, Tour::Walk>& Tour::All() {
  static std::map<std::string, Walk> tours;
  return tours;
}

void Tour::Shoot(const std::string& name) {
  const std::string picture = name_ + "-" + name;
  const std::clock_t start = std::clock();
  Draw();
  openingMs.emplace(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, picture);
  SavePicture(folder_ / (picture + ".png"));
  CheckDrawing();
  for (const Surface* surface : game().scene().VisibleSurfaces()) pictured.insert(surface->view());
}

}  // namespace qianfan
