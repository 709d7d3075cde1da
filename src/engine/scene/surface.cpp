/*
 * Enters surfaces in the scene's list and ranks them by layer, then by opening: a message opened
 * first still lies above a page opened later.
 */
#include "engine/scene/surface.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scene.h"

namespace qianfan {

Surface::Surface(Node* parent, std::string name, Layer layer, Cover cover, Initially initially)
    : Component(parent, std::move(name), initially), view_(this->name()), layer_(layer), cover_(cover) {
  scene().surfaces_.push_back(this);
}

Surface::~Surface() { std::erase(scene().surfaces_, this); }

bool Surface::IsAbove(const Surface& other) const {
  return std::tie(layer_, openedAs_) > std::tie(other.layer_, other.openedAs_);
}

bool Surface::covered() const {
  return std::ranges::any_of(scene().surfaces_, [this](const Surface* other) {
    return other->live() && other->modal() && other->IsAbove(*this) && other->shown();
  });
}

// Numbered anew at each opening, so a page shown again rises above the others in its layer.
void Surface::BecomingLive() { openedAs_ = ++scene().openings_; }

}  // namespace qianfan
