/*
 * Shares stored pictures and screenshots on Android. A stored picture is saved into the cache
 * folder and handed to the plugin without replies, so nothing runs after it. Result screens come
 * in through ShareResult in the base class, which calls ShareScreen after its layout delay.
 */
#include "platform/share/android_share.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/multi_language_ctrl.h"

namespace qianfan {

void AndroidShare::Share_Start() {
  isStart = true;
  StartTask(SharePicture(MultiLanguageCtrl::Instance().GetImg(imgStartShare), kSharedImage));
}

void AndroidShare::Share_UpGrade() {
  const auto& pictures = Registry().m_IconGatherController->dicShare_Qualifying;
  const auto picture = pictures.find(targets_.tierPicture());
  // A tier without an entry is logged and nothing is shared.
  if (picture == pictures.end()) return LogError("the ranked tier has no share picture");
  StartTask(SharePicture(picture->second, "duanwei.png"));
}

void AndroidShare::ShareScreen() {
  constexpr float kSecondsUntilDone = 0.6f;
  StartTask(ShareScreenshot({}, {}));
  // No replies were passed, so this timer reports success instead, even when the file could not be
  // written; otherwise the screen would stay in its picture layout.
  After(kSecondsUntilDone, [this] { OnShareSuccess(""); });
}

Task AndroidShare::SharePicture(std::string picture, const char* fileName) {
  co_await NextFrame();
  const std::filesystem::path file = CacheFile(fileName);
  if (Written(TheHost().desktop.SavePicture(picture, file), file)) plugin_.ShareFile(file, {}, {});
}

}  // namespace qianfan
