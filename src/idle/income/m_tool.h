#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace qianfan {

// Measures the time in which the game got no ticks, and hands it to the idle mode.
class MTool : public Component {
 public:
  explicit MTool(Node* parent) : Component(parent, "MTool") {}

 private:
  void OnFrame(float seconds) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  static void SettleAbsence(float seconds);

  // An absence counts from the last frame, not from the pause: of a machine's sleep the game learns only afterwards.
  std::optional<DateTime> startHTtime;
  bool paused_ = false;
};

}  // namespace qianfan
