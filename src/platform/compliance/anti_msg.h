#pragma once

#include <string>

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "foundation/toolkit/visibility.h"

namespace qianfan::Tarn {

// A message that goes by itself.
class Anti_Msg : public Overlay {
 public:
  explicit Anti_Msg(Node* parent) : Overlay(parent, "ComplianceToast", Layer::kSystem) {}

  void ShowMsg(std::string content) {
    HideMsg();  // each message gets its full time
    msgContent.SetText(std::move(content));
    Show();
  }
  void HideMsg() { Hide(); }

 private:
  static constexpr float autoHideTime = 3;

  ui::Text msgContent{this, "msgContent"};
  AutoDisappear autoHide{this, "AutoHide", *this, autoHideTime};
};

}  // namespace qianfan::Tarn
