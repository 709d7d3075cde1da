#pragma once

#include "engine/scene/component.h"

namespace qianfan {

class OnHookItem;

// Ticks one item's cycle and pays for it.
class OnHookItemCalculator : public Component {
 public:
  OnHookItemCalculator(Node* parent, OnHookItem& ticked) : Component(parent, "OnHookItemCalculator"), item(ticked) {}

  void StartCalculating();
  // Stops it, so that it can be started again.
  void Reset();

  bool tag_workByHand = false;  // the collect button has been tapped

 private:
  Task Run();
  void WordByManager();
  void WorkByHand();
  void Pay();

  OnHookItem& item;
  bool tag_start = false;
};

}  // namespace qianfan
