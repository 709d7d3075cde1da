#pragma once

#include "engine/scene/component.h"

namespace qianfan {

// The idle mode's clock. The stages are only ever saved together with the moment up to which they have earned, so
// whatever a crash loses of them is paid as offline income at the next start.
class OnHookOfflineCalculator : public Component {
 public:
  explicit OnHookOfflineCalculator(Node* parent) : Component(parent, "OnHookOfflineCalculator") {}

  void StartCalculating();
  // Saves the stages, the stocks of time and the present moment at one go.
  void Record();

 private:
  Task RecordIncome();
  static void RecordTime();

  bool tag_start = false;
};

}  // namespace qianfan
