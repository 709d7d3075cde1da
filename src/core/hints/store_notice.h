#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Tells the player when the save file was found damaged, a part of it could not be read, or it cannot be written.
class StoreNotice : public Component {
 public:
  explicit StoreNotice(Node* parent);
  ~StoreNotice() override;

 private:
  void OnFirstFrame() override;
  void Tell(const std::string& text);

  Dialog panel{this, "StoreNoticePanel", Layer::kSystem};
  ui::Text txContent{&panel, "txContent"};
  ui::Button btnOk{&panel, "btnOk", [this] { panel.Hide(); }};
};

}  // namespace qianfan
