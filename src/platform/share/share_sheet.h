#pragma once

#include "core/hints/popup.h"
#include "platform/share/share_plugin.h"

namespace qianfan {

// Stands in for the system's share sheet and sends nothing: it shows the picture and says where its file is.
class ShareSheet : public Popup, public SharePlugin {
 public:
  explicit ShareSheet(Node* parent) : Popup(parent, "ShareSheet", Layer::kSystem) {}

  void ShareFile(const std::filesystem::path& file, Reply onSuccess, Reply onCancel) override;

 private:
  void OnClickClose() override;
  void Finish(const Reply& reply);

  Reply onSuccess_;
  Reply onCancel_;

  ui::Text txFile{this, "txFile"};
  ui::Button btnOk{this, "btnOk", Click([this] { Finish(onSuccess_); })};
};

}  // namespace qianfan
