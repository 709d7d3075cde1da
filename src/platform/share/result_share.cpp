/*
 * Carries a shared result screen from layout to clean-up. ShareResult runs the target's
 * beforeShare, waits, then calls the platform's ShareScreen; the outcome returns through
 * OnShareSuccess or OnShareCancel and ends in AfterShare. The members describe one share at a
 * time.
 */
#include "platform/share/result_share.h"

#include <utility>

#include "core/hints/main_hint_controller.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr float kLayoutSeconds = 0.3f;

// Steps are optional, and calling an empty std::function would throw.
void RunStep(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace

std::filesystem::path ResultShare::CacheFile(const char* name) {
  const std::filesystem::path folder = TheHost().dataFolder / "cache";
  // Passing an error code keeps this from throwing; a missing folder shows up later as a failed
  // write.
  std::error_code toldByTheWrite;
  std::filesystem::create_directories(folder, toldByTheWrite);
  return folder / name;
}

bool ResultShare::Written(bool written, const std::filesystem::path& file) {
  if (written) return true;
  LogWarning("cannot write " + file.string());
  MenuHints().TellBad(Tr("tx_ui_shareFailed"));
  return false;
}

const ShareTarget& ResultShare::Target() const {
  return shareType == ShareType::Qualigying ? targets_.qualifying : targets_.gameover;
}

void ResultShare::ShareResult(ShareType type, Sort what, bool doubling) {
  shareType = type;
  // Clears the mark of an earlier start picture, which would make AfterShare return at once.
  isStart = false;
  RunStep(Target().beforeShare);
  After(kLayoutSeconds, [this, what, doubling] {
    sort = what;
    isDouble = doubling;
    ShareScreen();
  });
}

Task ResultShare::ShareScreenshot(SharePlugin::Reply onSuccess, SharePlugin::Reply onCancel) {
  co_await NextFrame();
  const std::filesystem::path file = CacheFile(kSharedImage);
  if (Written(TheHost().desktop.SaveScreenshot(file), file)) {
    plugin_.ShareFile(file, std::move(onSuccess), std::move(onCancel));
  } else if (onCancel) {
    // A failed write ends like a cancelled share, so afterShare still runs.
    onCancel("");
  }
}

void ResultShare::OnShareSuccess(const std::string& /*platform*/) {
  isSuccess = true;
  AfterShare();
}

void ResultShare::OnShareCancel(const std::string& /*platform*/) {
  isSuccess = false;
  AfterShare();
}

void ResultShare::AfterShare() {
  if (isStart || shareType == ShareType::None) return;
  const ShareTarget& target = Target();
  RunStep(target.afterShare);
  // A doubled share that was cancelled runs withoutReward; a plain share runs neither step.
  if (sort == Sort::kTalentPoints) RunStep(isDouble && isSuccess ? target.withReward : target.withoutReward);
}

}  // namespace qianfan
