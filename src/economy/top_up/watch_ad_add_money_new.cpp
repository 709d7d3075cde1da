/*
 * Offers a gift at ages 30, 40 and so on up to 90, and pays it once or twice over. CheckAppear
 * decides whether the dialog opens, and UpdateData fixes the sum at that moment. Every button and
 * the ad handler end in Take, which pays from that stored sum.
 */
#include "economy/top_up/watch_ad_add_money_new.h"

#include <algorithm>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/hints/refusals.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/num_conver_fun_tool.h"
#include "foundation/profile/player_prfs_tools.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {
namespace {

constexpr float kGiftRate = 0.03f;
constexpr int kDoublingDiamonds = 10;

}  // namespace

void WatchADAddMoneyNew::OnCreate() {
  Ads().Connect(AdKind::kDecadeGift, [this] { RewardDoubleAD(); });
}

bool WatchADAddMoneyNew::CheckAppear() {
  // The flag is set even when no gift is due, so further calls return false until it is cleared
  // from outside.
  if (std::exchange(tag_hasTrig, true)) return false;
  const int age = Registry().year;
  if (!Registry().isGameStart || age % 10 != 0 || age < 30 || age > 90) return false;
  Sound().PlayOnClickButtonSound();
  UpdateData();
  Show();
  return true;
}

// In the first life the doubling is free, so it is the only choice.
void WatchADAddMoneyNew::UpdateData() {
  addAllMoney = showMoney + static_cast<double>(std::max<Money>(ThePlayer().GetTotalMoney(), 0)) * kGiftRate;
  txAddMoney.SetRichText(Tr("tx_code_addMoneyNew", Registry().year, NumConverFunTool::UnitConverMOB(addAllMoney)));
  const bool firstLife = Profile().allRound == 0;
  objBtnNoAD.SetActive(!firstLife);
  btnDiamond.SetActive(!firstLife);
  btnDiamond.SetLabel(ToText(kDoublingDiamonds));
  btnDouble.SetLook(firstLife ? "free" : "");
}

void WatchADAddMoneyNew::RewardDouble_Dia() {
  if (PayDiamonds(kDoublingDiamonds)) Take(2);
}

void WatchADAddMoneyNew::WatchAdAddMoney() {
  // Tests the same condition as UpdateData, which gives this button its "free" look in the first
  // life.
  if (Profile().allRound == 0) return Take(2);
  Ads().HideForAd(*this);
  Ads().WatchAdAddMoney_Game_New();
}

void WatchADAddMoneyNew::Take(int times) {
  // The fraction is cut before multiplying, so a doubled gift is exactly twice the single one:
  // 20,000.5 pays 20,000 or 40,000.
  const Money gift = SatMul(times, TruncToLong(addAllMoney));
  ThePlayer().Earn(gift);
  Hide();
  Hints().TellGood(Tr("tx_code_getAddMoneyNew", NumConverFunTool::UnitConverMOB(static_cast<double>(gift))));
}

}  // namespace qianfan
