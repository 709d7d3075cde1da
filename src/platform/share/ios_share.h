#pragma once

#include <string>

#include "platform/share/result_share.h"

namespace qianfan {

// On iOS only talent points are shared, and a share that is cancelled earns nothing.
class IOSShare : public ResultShare {
 public:
  IOSShare(Node* parent, const ShareTargets& targets, SharePlugin& plugin)
      : ResultShare(parent, "IOSShare", targets, plugin) {}

  void Share_Reward_Qualifying() { ShareTalentPoints(ShareType::Qualigying, true); }
  void Share_WithoutReward_Qualifying() { ShareTalentPoints(ShareType::Qualigying, false); }

 private:
  void ShareScreen() override {
    StartTask(ShareScreenshot([this](const std::string& platform) { OnShareSuccess(platform); },
                              [this](const std::string& platform) { OnShareCancel(platform); }));
  }
};

}  // namespace qianfan
