/*
 * Offers recovery from an illness and carries out the player's choice. Both the free way and the
 * callback that ADManager runs after a video end in AD_Reward, so healing, closing and the good
 * news stay in one place.
 */
#include "platform/ads/hint_health_broken_ad.h"

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

void HintHealthBrokenAD::OnCreate() {
  Ads().Connect(AdKind::kHealthRecover, [this] { AD_Reward(); });
}

void HintHealthBrokenAD::ShowHint() {
  txContent.SetRichText(Tr("tx_ui_healthBrokenADAsk", ThePlayer().currentillTime));
  // The same test as in AD, so the button looks free just when a press needs no video.
  btnAD.SetLook(Profile().allRound == 0 ? "free" : "");
  Show();
}

void HintHealthBrokenAD::OK() {
  Hide();
  Hints().ShowHintText();
}

void HintHealthBrokenAD::AD() {
  if (Profile().allRound == 0) return AD_Reward();
  Ads().ShowAd_HealthRecover();
}

void HintHealthBrokenAD::AD_Reward() {
  ThePlayer().Recover();
  Hide();
  Hints().TellGood(Tr("tx_ui_code_healthHasRecovered"));
}

}  // namespace qianfan
