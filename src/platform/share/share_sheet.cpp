/*
 * Keeps both replies while the sheet is open and runs one when it closes: the OK button reports
 * success, the close button a cancelled share.
 */
#include "platform/share/share_sheet.h"

#include <utility>

namespace qianfan {

void ShareSheet::ShareFile(const std::filesystem::path& file, Reply onSuccess, Reply onCancel) {
  onSuccess_ = std::move(onSuccess);
  onCancel_ = std::move(onCancel);
  txFile.SetText(std::filesystem::absolute(file));
  Show();
}

void ShareSheet::OnClickClose() {
  Popup::OnClickClose();
  Finish(onCancel_);
}

void ShareSheet::Finish(const Reply& reply) {
  Hide();
  if (reply) reply("desktop");
}

}  // namespace qianfan
