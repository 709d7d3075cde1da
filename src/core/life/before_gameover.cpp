/*
 * Carries out the choice made at the retirement age by closing the dialog and handing over to
 * `UIController`. A delay costs diamonds, an ad or nothing, and retiring moves on to the next
 * year.
 */
#include "core/life/before_gameover.h"

#include "core/hints/refusals.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

void BeforeGameover::OnCreate() {
  btnRetire.SetWeighty();
  // The ad's result arrives here, not in `DelayRetiredShowAd`, and this path adds the years
  // itself.
  Ads().Connect(AdKind::kDelayRetired, [this] {
    Hide();
    ThePlayer().AddMaxYear(UIController::kExtraYears);
    Registry().m_UIController->HasAD();
  });
}

void BeforeGameover::OnActivate() {
  objDiamondBtn_Retired.SetLabel(ToText(costDiamond));
  // Just one of these two buttons shows, chosen anew at each opening from the profile.
  btn_DelayRetired.SetActive(Profile().tag_deleteAD);
  btn_RetiredAD.SetActive(!Profile().tag_deleteAD);
}

void BeforeGameover::DelayRetiredCostDiamond() {
  // With too few diamonds `PayDiamonds` tells the player and the dialog stays open.
  if (PayDiamonds(costDiamond)) DelayRetiredFree();
}

void BeforeGameover::DelayRetiredFree() {
  Hide();
  Registry().m_UIController->DelayRetired();
}

void BeforeGameover::DelayRetiredShowAd() {
  Ads().HideForAd(*this);
  Ads().ShowRetireADAtOnce();
}

void BeforeGameover::Retire() {
  Hide();
  Registry().m_UIController->OnClickNextYear();
}

}  // namespace qianfan
