#pragma once

#include <functional>
#include <string>

namespace qianfan {

// What is asked for with each load.
struct AdUnit {
  std::string codeId;
  std::string userId;
  int imageWidth = 1080;
  int imageHeight = 1920;
  std::string rewardName = "金币";
  int rewardAmount = 1;
  bool expressRendering = true;
  std::string mediaExtra = "media_extra";
};

struct AdEvent {
  enum Type {
    // Of a load
    kLoadError,
    kLoaded,
    kCached,
    // Of a show
    kRenderFailed,
    kShown,
    kBarClicked,
    kClosed,
    kVideoComplete,
    kRewardVerified,
    kRewardVerifyFailed,
    kSkipped,
    kVideoError,
    kFillFailed,
    kShowFailed,
  };

  Type type;
  bool verified = true;
  int code = 0;
  std::string message{};
};

// What the game needs of a rewarded-video service. Listeners are called from the main loop. Loading and showing may
// throw a std::exception.
class AdSdk {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdSdk() = default;

  virtual void Init(const std::string& appId, const std::string& appName) = 0;
  virtual void LoadRewardVideo(const AdUnit& unit, Listener listener) = 0;
  virtual void ShowRewardVideo(Listener listener) = 0;
};

}  // namespace qianfan
