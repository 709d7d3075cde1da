/*
 * Keeps the table of tours and turns the current frame into a timed, saved and checked picture.
 */
#include "gallery/tour.h"

#include <ctime>

namespace qianfan {
namespace {

double ThreadMs() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

// Built on the first call, so tours that sign on during static initialisation find it ready in any
// order.
std::map<std::string, Tour::Walk>& Tour::All() {
  static std::map<std::string, Walk> tours;
  return tours;
}

void Tour::Shoot(const std::string& name) {
  const std::string picture = name_ + "-" + name;
  const double start = ThreadMs();
  Draw();
  // Taken before saving, so writing the PNG is not counted.
  openingMs.emplace(ThreadMs() - start, picture);
  SavePicture(folder_ / (picture + ".png"));
  CheckDrawing();
  for (const Surface* surface : game().scene().VisibleSurfaces()) pictured.insert(surface->view());
}

}  // namespace qianfan
