/*
 * Stands between the screens that ask for videos and the MSDKManager that is told to show them.
 * Features leave their callbacks in connections_, and a request ends in Reward or TellNoAd, which
 * look them up by kind. A dialog hidden for the video waits in objCache until one of the two
 * settles what becomes of it.
 */
#include "platform/ads/ad_manager.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/hints/main_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/log.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/diamond_ad.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/msdk_manager.h"
#include "platform/plugins/third_plugins_init.h"

namespace qianfan {
namespace {

void CountToday(AdKind kind) {
  if (kind == AdKind::kDiamonds) ++Profile().scienceTreeAdTime;
  if (kind == AdKind::kDoubleTalentPoints || kind == AdKind::kDoubleRankedTalentPoints) ++Profile().doublePointTimes_AD;
  if (kind == AdKind::kTargetTimeSpeedUp) ++Profile().OnHookSpeedUpTime;
}

}  // namespace

ADManager::ADManager(Node* parent)
    : Component(parent, "ADManager"), Instanced(this), m_AdSdkManager(Create<MSDKManager>(Create<HouseAds>())) {}

void ADManager::OnFirstFrame() {
  m_AdSdkManager.Init(*this);
  ThirdPluginsInit::Instance().Init();
  StartTask(RunChecks());
}

Task ADManager::RunChecks() {
  // With this extra second, the first check comes two seconds after the start.
  co_await Wait(1);
  while (true) {
    co_await Wait(dealtime);
    CheckEvent.Raise(dealtime);
  }
}

void ADManager::Connect(AdKind kind, Action reward, Action onNoAd) {
  // Connecting a kind again replaces both of its callbacks.
  connections_[kind] = {std::move(reward), std::move(onNoAd)};
}

void ADManager::HideForAd(Node& dialog) {
  objCache = &dialog;
  dialog.Hide();
}

void ADManager::ReopenCached() {
  if (Node* dialog = std::exchange(objCache, nullptr)) dialog->Show();
}

void ADManager::ShowAd(AdKind kind) { m_AdSdkManager.ShowAd(kind); }

void ADManager::ShowAdOnScienceTree() {
  // The name is checked first, so a player whose name is refused isn't also told that the videos
  // are used up.
  if (!Registry().m_GameStrartController->CheckName() || DiamondAd::instance->RefusedAsUsedUp()) return;
  ShowAd(AdKind::kDiamonds);
}

void ADManager::TellNoAd(AdKind kind) {
  ReopenCached();
  const NoAdNotice notice = RulesOf(kind).noAd;
  if (notice == NoAdNotice::kLifeHint) Hints().TellBad(Tr("tx_code_hasntCinemaTip"));
  if (notice == NoAdNotice::kSettlementHint) Hints().TellBad(Tr("tx_code_NoadForShow"));
  if (notice == NoAdNotice::kMenuHint) MenuHints().TellBad(Tr("tx_code_NoadForShow"));
  // A kind that was never connected gets an empty entry here, and the test then skips the call.
  if (const Action& onNoAd = connections_[kind].onNoAd) onNoAd();
}

void ADManager::Reward(AdKind kind) {
  // Forgotten without being shown, so that a later TellNoAd can't bring this dialog back.
  objCache = nullptr;
  const Action& reward = connections_[kind].reward;
  if (!reward) return LogError(Format("nothing pays for the video {0}", RulesOf(kind).source));
  // Counted before the reward runs, so that texts it refreshes are up to date: after a fifth
  // diamond video, DiamondAd shows 10 left of 15. The save comes last and takes in both count and
  // reward.
  CountToday(kind);
  reward();
  SaveProfile();
}

}  // namespace qianfan
