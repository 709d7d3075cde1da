#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "platform/share/share_plugin.h"
#include "platform/share/share_target.h"

namespace qianfan {

enum class ShareType { None, Gameover, Qualigying };

// What sharing on Android and on iOS have in common: a result screen is laid out, pictured and put back.
class ResultShare : public Component {
 public:
  ResultShare(Node* parent, std::string name, const ShareTargets& targets, SharePlugin& plugin)
      : Component(parent, std::move(name)), targets_(targets), plugin_(plugin) {}

  void Share_Reward() { ShareTalentPoints(ShareType::Gameover, true); }
  void Share_WithoutReward() { ShareTalentPoints(ShareType::Gameover, false); }
  // A screenshot, and nothing afterwards.
  void ShareWithNative() { StartTask(ShareScreenshot({}, {})); }

  void OnShareSuccess(const std::string& platform);
  void OnShareCancel(const std::string& platform);

 protected:
  enum class Sort { kPlain = 1, kTalentPoints = 2 };

  static constexpr const char* kSharedImage = "shared img.png";
  static std::filesystem::path CacheFile(const char* name);

  void ShareResult(ShareType type, Sort what, bool doubling);
  void ShareTalentPoints(ShareType type, bool doubling) { ShareResult(type, Sort::kTalentPoints, doubling); }
  Task ShareScreenshot(SharePlugin::Reply onSuccess, SharePlugin::Reply onCancel);
  // Tells the player, and returns false, if the picture could not be written.
  static bool Written(bool written, const std::filesystem::path& file);

  const ShareTargets& targets_;
  SharePlugin& plugin_;
  bool isStart = false;  // the last share was the start picture, to which nothing follows

 private:
  // Shares the screen as it stands, and sees to it that OnShareSuccess or OnShareCancel follows.
  virtual void ShareScreen() = 0;
  const ShareTarget& Target() const;
  void AfterShare();

  ShareType shareType = ShareType::None;
  Sort sort = Sort::kPlain;
  bool isDouble = false;
  bool isSuccess = false;
};

}  // namespace qianfan
