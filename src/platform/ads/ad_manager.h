#pragma once

#include <functional>
#include <map>

#include "engine/base/instanced.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_kind.h"

namespace qianfan {

class MSDKManager;

// Rewarded videos, as the screens see them. The feature that pays a kind connects it once, in its OnCreate:
//
//   Ads().Connect(AdKind::kRefreshShop, [this] { DoRefeshShop(); });
//
// The profile's daily counts of videos (`scienceTreeAdTime`, `doublePointTimes_AD`, `OnHookSpeedUpTime`) are kept
// here, not by the features.
class ADManager : public Component, public Instanced<ADManager> {
 public:
  using Action = std::function<void()>;

  explicit ADManager(Node* parent);

  // `onNoAd` runs after the player has been told that there is no video.
  void Connect(AdKind kind, Action reward, Action onNoAd = {});
  // Hides a dialog for the video that is asked for next. It comes back unless the reward is paid.
  void HideForAd(Node& dialog);

  void ShowRetireADAtOnce() { ShowAd(AdKind::kDelayRetired); }
  void ShowAdOnPaymentCinema() { ShowAd(AdKind::kCinema); }
  void WatchAdAddMoney_Game_New() { ShowAd(AdKind::kDecadeGift); }
  void ShowAdOnScienceTree();
  void ShowAdOnDoubleScienceTree() { ShowAd(AdKind::kDoubleTalentPoints); }
  void ShowAdOnDoubleScienceTree_Qualifying() { ShowAd(AdKind::kDoubleRankedTalentPoints); }
  void GetDoubleOfflineIncome() { ShowAd(AdKind::kDoubleOfflineIncome); }
  void GetOnHookMulTime() { ShowAd(AdKind::kOnHookMulTime); }
  void GetOnHookEntrustKeepLv() { ShowAd(AdKind::kEntrustKeepLv); }
  void GetOnHookTargetTimeIncome() { ShowAd(AdKind::kTargetTimeIncome); }
  void GetOnHookTargetTimeIncomeSpeedUp() { ShowAd(AdKind::kTargetTimeSpeedUp); }
  void ShowADOnGetPackRoom() { ShowAd(AdKind::kPackRoom); }
  void SealItemDoublePrice() { ShowAd(AdKind::kDoublePrice); }
  void ShowAd_HealthRecover() { ShowAd(AdKind::kHealthRecover); }
  void ShowADOnRefeshShop() { ShowAd(AdKind::kRefreshShop); }

  // One video serves every kind and is kept loaded, so there is nothing to prepare.
  void PerLoadAD(int /*m_Adtype*/) const {}
  // The handler is called once a second with the time that has passed.
  void AddCheckEvent(Signal<float>::Handler handler) { CheckEvent.Add(std::move(handler)); }

  MSDKManager& m_AdSdkManager;

 private:
  friend class MSDKManager;

  struct Connection {
    Action reward;
    Action onNoAd;
  };

  void OnFirstFrame() override;
  Task RunChecks();
  void ShowAd(AdKind kind);
  void TellNoAd(AdKind kind);
  void Reward(AdKind kind);
  void ReopenCached();

  std::map<AdKind, Connection> connections_;
  Node* objCache = nullptr;
  Signal<float> CheckEvent;
  float dealtime = 1;
};

inline ADManager& Ads() { return *ADManager::instance; }

}  // namespace qianfan
