/*
 * Shows the points a life has earned and lets one ad or share double them. OnCreate hands
 * callbacks to the ad and share services, SetMsg arms the doubling for a new amount, and whichever
 * callback comes back ends in SetMsgAfterShare or its variant without reward.
 */
#include "progression/talents/hint_for_science_tree_point.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/ad_manager.h"
#include "platform/share/share_controller.h"

namespace qianfan {

void HintForScienceTreePoint::OnCreate() {
  Ads().Connect(AdKind::kDoubleTalentPoints, [this] { SetMsgAfterShare(); });
  ShareTargets& targets = Sharing().targets;
  targets.hideTalentPoints = [this] { Hide(); };
  targets.gameover.withReward = [this] { SetMsgAfterShare(); };
  targets.gameover.withoutReward = [this] { SetMsgAfterShareWithoutReward(); };
}

void HintForScienceTreePoint::SetMsg(const std::string& point) {
  constexpr int kAdDoublingsADay = 4;
  // Text that does not parse counts as 0, so a doubling would then credit nothing.
  curPoint = ParseInt(point).value_or(0);
  mayDouble_ = true;
  txTitleFormer.SetText(Tr("tx_code_get_Point"));
  txTitlePoiont.SetText(point);
  const bool adsLeft = Profile().doublePointTimes_AD < kAdDoublingsADay;
  objBtn_AD.SetActive(adsLeft);
  objOnlyShareBtn.SetActive(!adsLeft);
  Show();
}

void HintForScienceTreePoint::SetMsgAfterShare() {
  // The exchange disarms the doubling, so a second callback only shows the total again. Only the
  // extra half is credited here: 30 earned adds 30 and displays 60.
  if (std::exchange(mayDouble_, false)) {
    Profile().sciencePoint += curPoint;
    ++Profile().doublePointTimes;
    SaveProfile();
    Sound().PlayAchievemtnShowSound();
  }
  objBtn_AD.Hide();
  txTitlePoiont.SetText(ToText(2 * curPoint));
  SetMsgAfterShareWithoutReward();
}

// Changes the heading only; the amount stays as the caller left it.
void HintForScienceTreePoint::SetMsgAfterShareWithoutReward() {
  txTitleFormer.SetText(Tr("tx_code_getAll_Point"));
  Show();
}

void HintForScienceTreePoint::WatchAD() {
  Ads().HideForAd(*this);
  Ads().ShowAdOnDoubleScienceTree();
}

void HintForScienceTreePoint::ShareForDoubleSciencePoint() { Sharing().Share_DoubleReward(); }

void HintForScienceTreePoint::ShareWithoutReward() { Sharing().Share_WithoutDoubleReward(); }

void HintForScienceTreePoint::Close() {
  Sound().PlayOnClickButtonSound();
  Hide();
  Hints().ShowHintText();
}

}  // namespace qianfan
