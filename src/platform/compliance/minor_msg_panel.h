#pragma once

#include "engine/host/host.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan::Tarn {

// Stops a minor outside the allowed hour. It lies over everything in the game, and its one button quits.
class MinorMsgPanel : public Dialog {
 public:
  explicit MinorMsgPanel(Node* parent) : Dialog(parent, "MinorNotice", Layer::kSystem) {}

 private:
  ui::Button ok_Button{this, "ok_Button", [] { TheHost().desktop.Quit(); }};
};

}  // namespace qianfan::Tarn
