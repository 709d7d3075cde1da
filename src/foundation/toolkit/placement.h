#pragma once

#include <string>

#include "engine/scene/component.h"

// For nodes that the rules place. A position is that of the node's centre, and y grows downwards.
namespace qianfan {

// Stays just to the right of another node.
class MatchPos : public Component {
 public:
  MatchPos(Node* parent, std::string name, const Node& reference);

 private:
  void OnFrame(float seconds) override;

  const Node& rf;
};

// Keeps clear of the top of a screen that is taller than 2:1. The screen's size is that of the scene's root.
class AdaptDevice : public Component {
 public:
  using Component::Component;

  bool positionModel = true;
  bool sizeModel = false;
  // To the left, and down.
  Vec2 offset{0, 75};
  Vec2 sizeOffset;

 private:
  void OnFirstFrame() override;
};

}  // namespace qianfan
