#include "gallery/tour.h"

namespace qianfan {

std::map<std::string, Tour::Walk>& Tour::All() {
  static std::map<std::string, Walk> tours;
  return tours;
}

void Tour::Shoot(const std::string& name) {
  SavePicture(folder_ / (name_ + "-" + name + ".png"));
  CheckDrawing();
  for (const Surface* surface : game().scene().VisibleSurfaces()) pictured.insert(surface->view());
}

}  // namespace qianfan
