#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

// The circle of the reunion's race. Its position is its centre and its size its diameter.
class ClassmatesReunionTriggerEvent : public Node {
 public:
  explicit ClassmatesReunionTriggerEvent(Node* parent) : Node(parent, "tfCircle") {}

  // At full size, in a random place.
  void Open(int shrinks);
  bool Contains(Vec2 runner) const;
  // Shrinks and moves the circle, and returns the runner's new target inside it.
  Vec2 UpdateCircle();
  // Plants a flag at the centre.
  void AddPoint() { marks.Add("mark").SetPosition(position()); }

  float radius() const { return size().x / 2; }
  bool shrinksLeft() const { return curDescaleTime < allDescaleTimes; }

  static constexpr int kMostShrinks = 5;
  int allDescaleTimes = 0;
  int curDescaleTime = 0;
  ui::List<Node> marks{this, "marks"};

 private:
  void SetRadius(float radius) { SetSize({2 * radius, 2 * radius}); }
};

}  // namespace qianfan
