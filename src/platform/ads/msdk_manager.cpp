/*
 * Runs one rewarded video at a time through a cycle of load, show, reward and reload. Init fixes
 * the ids and starts the first load after a short delay; a kCached event marks the video ready,
 * ShowAd spends it, and kClosed loads the next. The tag set in ShowAd links a later reward event
 * to what is to be paid. Init must come before ShowAd, since m_ADManager is null until then.
 */
#include "platform/ads/msdk_manager.h"

#include <exception>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "platform/ads/ad_manager.h"
#include "platform/plugins/analytics_ctrl.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/global_tool.h"

namespace qianfan {
namespace {

std::string ChannelId(ChannelConfigType key, const char* defaultSetting) {
  const std::string id = ChannelConfig::Instance().Get(key);
  return id.empty() ? TheHost().settings.Text(defaultSetting) : id;
}

// Clears `waiting` once it has lasted longer than `limit`, and says whether it did.
bool TimesOut(bool& waiting, float& waited, float seconds, float limit) {
  // Time adds up only while waiting. With a limit of 2 and steps of 0.5, the fourth step reaches
  // 2.0 and still waits; the fifth makes 2.5 and gives up.
  if (!waiting || (waited += seconds) <= limit) return false;
  waiting = false;
  waited = 0;
  return true;
}

}  // namespace

void MSDKManager::Init(ADManager& manager) {
  m_ADManager = &manager;
  appid = ChannelId(ChannelConfigType::appId, "adAppId");
  sceneid = ChannelId(ChannelConfigType::codeId, "adUnitId");
  mAdManager.Init(appid, "千帆远梦");
  // The answer arrives within this call and only schedules the load. So sceneid must be filled by
  // now, while `inited` is set in time for the test in LoadRewardAd.
  IDFAManager::Instance().RequireIDFA(*this);
  inited = true;
  manager.AddCheckEvent([this](float seconds) { CheckDuringState(seconds); });
}

void MSDKManager::OnResult(bool /*hasAuthorized*/) {
  LogInfo("开始预加载广告");
  After(1, [this] { LoadFirstAD(); });
}

void MSDKManager::CheckDuringState(float seconds) {
  // A load that ran out of time is not repeated here; clearing isLoadingAd merely lets the next
  // LoadRewardAd through.
  TimesOut(isLoadingAd, waitTime, seconds, autoResetTime);
  if (TimesOut(isClicked, waitTime_Click, seconds, autoResetTime_Click)) m_ADManager->ReopenCached();
}

void MSDKManager::LoadRewardAd(const std::string& unitId) {
  if (!inited) return LogInfo("未初始化成功");
  if (rewardVideoAdLoadSuccess) return LogInfo("广告已经加载");
  if (isLoadingAd) return LogInfo("广告还在加载中");
  LogInfo("开始加载广告");
  isLoadingAd = true;
  waitTime = 0;
  try {
    mAdManager.LoadRewardVideo({.codeId = unitId, .userId = userId}, [this](const AdEvent& event) { OnEvent(event); });
  } catch (const std::exception& error) {
    isLoadingAd = false;
    for (const AdKindRules& rules : AllAdKinds()) {
      if (!rules.survivesLoadError) rules.tag() = false;
    }
    LogWarning(Format("error: {0}", error.what()));
  }
}

void MSDKManager::ShowAd(AdKind kind) {
  if (isClicked) return;
  if (!rewardVideoAdLoadSuccess) {
    LogInfo("no video is ready for " + sceneid);
    m_ADManager->TellNoAd(kind);
    return LoadRewardAd(sceneid);
  }

  const AdKindRules& rules = RulesOf(kind);
  Report("ad_start", rules);
  isClicked = true;
  waitTime_Click = 0;
  if (rules.point) GlobalTool::WritePoint(rules.point);
  // The tag of a video that was skipped must not be paid with this one.
  for (const AdKindRules& other : AllAdKinds()) other.tag() = other.kind == kind;
  ShowRewardAd();
}

void MSDKManager::ShowRewardAd() {
  LogInfo("开始展示广告");
  try {
    mAdManager.ShowRewardVideo([this](const AdEvent& event) { OnEvent(event); });
    // Reached only when the call did not throw, so after a failure the video still counts as
    // ready.
    rewardVideoAdLoadSuccess = false;
  } catch (const std::exception& error) {
    isClicked = false;
    LogWarning(Format("error: {0}", error.what()));
    m_ADManager->ReopenCached();
  }
}

void MSDKManager::OnEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEvent::kLoadError:
      // isLoadingAd stays set, so after this error a new load is held back until CheckDuringState
      // clears the flag.
      return LogWarning(Format("OnRewardError: {0} {1}", event.message, event.code));
    case AdEvent::kLoaded:
      return LogInfo("the video is loaded");
    case AdEvent::kCached:
      isLoadingAd = false;
      rewardVideoAdLoadSuccess = true;
      return;
    case AdEvent::kBarClicked:
      return LogInfo("the video's bar was clicked");
    case AdEvent::kShown:
      rewardVideoAdLoadSuccess = false;
      break;
    case AdEvent::kVideoComplete:
    case AdEvent::kSkipped:
      break;
    case AdEvent::kRewardVerified:
      LogInfo(Format("verify:{0}", event.verified ? "True" : "False"));
      return actionForSdkRewardDidGiven();
    case AdEvent::kClosed:
      rewardVideoAdLoadSuccess = false;
      // The ready flag is cleared first, because LoadRewardAd returns at once while it is set.
      LoadRewardAd(sceneid);
      m_ADManager->ReopenCached();
      break;
    case AdEvent::kRenderFailed:
    case AdEvent::kShowFailed:
      LogWarning(Format("code : {0}--message = {1}", event.code, event.message));
      m_ADManager->ReopenCached();
      break;
    case AdEvent::kRewardVerifyFailed:
    case AdEvent::kVideoError:
    case AdEvent::kFillFailed:
      rewardVideoAdLoadSuccess = false;
      m_ADManager->ReopenCached();
      break;
  }
  // Reached by the cases that break. kShown is among them, so the time limit on a show covers only
  // the gap before the video appears.
  isClicked = false;
}

void MSDKManager::actionForSdkRewardDidGiven() {
  LogInfo("===> actionForSdkRewardDidGiven Callback");
  isClicked = false;
  for (const AdKindRules& rules : AllAdKinds()) {
    // Each tag is cleared before its reward is paid, so a second reward event for the same video
    // finds nothing to pay.
    if (!std::exchange(rules.tag(), false)) continue;
    Report("ad_end", rules);
    m_ADManager->Reward(rules.kind);
  }
}

void MSDKManager::Report(const char* event, const AdKindRules& rules) const {
  AnalyticsCtrl::Instance().Track(event, {{"ad_id", sceneid}, {"ad_source", std::string(rules.source)}});
}

}  // namespace qianfan
