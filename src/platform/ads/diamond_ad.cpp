/*
 * Offers diamonds for videos from the title menu and shows what came of it. A press goes to
 * ADManager, which asks RefusedAsUsedUp before it shows a video and reports back through the
 * callbacks connected in OnCreate. The panel has a message and a reward part, and whichever is
 * shown hides the other.
 */
#include "platform/ads/diamond_ad.h"

#include <algorithm>

#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {
namespace {

constexpr int kDiamondsPerVideo = 15;
constexpr int kDiamondVideosPerDay = 15;

}  // namespace

DiamondAd::DiamondAd(Node* menu)
    : Component(menu, "objWatchADGetTalent"),
      Instanced(this),
      btnWatchADGetTalent(menu->Create<ui::Button>("btnWatchADGetTalent", Click([] { Ads().ShowAdOnScienceTree(); }))) {
}

void DiamondAd::OnCreate() {
  btnWatchADGetTalent.SetLabel(Format("+{0}", kDiamondsPerVideo));
  Ads().Connect(
      AdKind::kDiamonds, [this] { SciencePointADReward(); }, [this] { ShowMessage(Tr("tx_code_NoadForShow")); });
}

// The count starts afresh at midnight. The texts come with the tables, and the menu is shown only after those.
void DiamondAd::OnFrame(float /*seconds*/) {
  if (shown()) ShowLeftTime();
}

void DiamondAd::ShowLeftTime() {
  // After 4 videos 11 are left; a count above the limit gives 0, not a negative number.
  const int left = std::max(kDiamondVideosPerDay - Profile().scienceTreeAdTime, 0);
  txWatchADGetSciencePointLeftTime.SetText(Tr("tx_code_WatchADGetSciencePointLeftTime", left));
  txLeftTime.SetText(txWatchADGetSciencePointLeftTime.text());
}

bool DiamondAd::RefusedAsUsedUp() {
  if (Profile().scienceTreeAdTime < kDiamondVideosPerDay) return false;
  ShowMessage(Tr("tx_code_maxCinemaScienceTip"));
  return true;
}

void DiamondAd::ShowMessage(std::string text) {
  txOutsideHit.SetRichText(std::move(text));
  txOutsideHit.Show();
  objScienceHit.Hide();
  objOutsideHit.Show();
}

// The daily count and the save are left to ADManager::Reward, which calls this between the two.
void DiamondAd::SciencePointADReward() {
  Profile().diamond += kDiamondsPerVideo;
  txScienceHit.SetText(ToText(kDiamondsPerVideo));
  // Brings txLeftTime up to date before the panel appears; the video just watched is already
  // counted.
  ShowLeftTime();
  txOutsideHit.Hide();
  objScienceHit.Show();
  objOutsideHit.Show();
  Sound().PlayAchievemtnShowSound();
}

}  // namespace qianfan
