#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_sdk.h"
#include "platform/ads/idfa_manager.h"

namespace qianfan {

class ADManager;

// Keeps one video loaded, shows it, and has the awaited reward paid. The service never says what a video was for:
// the kind's tag in the registry remembers that.
class MSDKManager : public Component, private IDFARequireCallback {
 public:
  MSDKManager(Node* parent, AdSdk& sdk) : Component(parent, "MSDKManager"), mAdManager(sdk) {}

  void Init(ADManager& manager);
  void ShowAd(AdKind kind);
  bool isRewardReady() const { return rewardVideoAdLoadSuccess; }

 private:
  void OnResult(bool hasAuthorized) override;
  void LoadFirstAD() { LoadRewardAd(sceneid); }
  void LoadRewardAd(const std::string& unitId);
  void ShowRewardAd();
  void OnEvent(const AdEvent& event);
  void actionForSdkRewardDidGiven();
  void CheckDuringState(float seconds);
  void Report(const char* event, const AdKindRules& rules) const;

  AdSdk& mAdManager;
  ADManager* m_ADManager = nullptr;
  std::string userId = "user";
  std::string appid;
  std::string sceneid;  // the ad unit

  bool inited = false;
  bool rewardVideoAdLoadSuccess = false;
  bool isLoadingAd = false;
  bool isClicked = false;  // a show is under way
  // A load or a show that never answers is given up after these many seconds.
  float autoResetTime = 10;
  float autoResetTime_Click = 2;
  float waitTime = 0;
  float waitTime_Click = 0;
};

}  // namespace qianfan
