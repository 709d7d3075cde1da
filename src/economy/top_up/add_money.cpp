/*
 * Pays out a sum that grows as the uses left in the registry run down. UpdateData picks the tier
 * and stores the sum; PayOut then takes one use, pays the stored sum and reports it. Diamonds lead
 * straight to PayOut, while a video pays only when the handler connected in OnCreate is called.
 */
#include "economy/top_up/add_money.h"

#include <algorithm>
#include <array>

#include "core/hints/game_hint_controller.h"
#include "core/hints/refusals.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {
namespace {

struct CinemaTier {
  Money base;
  float rate;
  int diamonds;
};

// In the order of use.
constexpr std::array<CinemaTier, kMovieTimes> kCinemaTiers{
    {{10'000, 0.01f, 5}, {15'000, 0.015f, 8}, {20'000, 0.02f, 10}, {25'000, 0.025f, 20}, {30'000, 0.03f, 30}}};

}  // namespace

void AddMoney::OnCreate() {
  entry_.SetAction([this] { ShowMsg(); });
  // Writes the registry's own number back, which changes nothing there but draws both labels.
  SetUsesLeft(Registry().movieTime);
  Ads().Connect(AdKind::kCinema, [this] { WatchMovicADReward(); });
}

void AddMoney::SetUsesLeft(int uses) {
  Registry().movieTime = uses;
  txCinema_Count.SetText(Format("({0}/5)", uses));
  entry_.SetLabel(txCinema_Count.text());
}

bool AddMoney::RefusedAsUsedUp() const {
  if (Registry().movieTime > 0) return false;
  Hints().TellBad(Tr("tx_code_watchcinamaOverTip"));
  return true;
}

void AddMoney::ShowMsg() {
  if (RefusedAsUsedUp()) return;
  Sound().PlayOnClickButtonSound();
  UpdateData();
  Show();
}

void AddMoney::UpdateData() {
  // Five uses left give index 0 and one gives index 4. The clamp keeps a count of 0 inside the
  // table.
  const CinemaTier& tier = kCinemaTiers[kMovieTimes - std::clamp(Registry().movieTime, 1, kMovieTimes)];
  showMoney = tier.base;
  rate = tier.rate;
  costDiamond = tier.diamonds;
  // Debt counts as no wealth. With three uses left and a total of 1,000,000 the sum is 20,000 + 2
  // % = 40,000.
  const auto wealth = static_cast<float>(std::max<Money>(ThePlayer().GetTotalMoney(), 0));
  addAllMoney = showMoney + RoundToLong(rate * wealth);
  txAddMoney.SetRichText(Describe("tx_code_addMoney"));
  objDiamondBtn_AddMoney.SetLabel(ToText(costDiamond));
}

std::string AddMoney::Describe(const char* key) const {
  // Shown in ten-thousands with one decimal, cut and not rounded: 45,678 becomes 45, then 4.5.
  const Money thousands = addAllMoney / 1000;
  return Tr(key, ToText(static_cast<double>(thousands) / 10, "f1"), showMoney, rate * 100);
}

void AddMoney::CostDiamondAddMoney() {
  if (PayDiamonds(costDiamond)) PayOut();
}

void AddMoney::WatchADAddMoney() {
  Ads().HideForAd(*this);
  Ads().ShowAdOnPaymentCinema();
}

void AddMoney::NotMoneyWatchADAddMoney() {
  if (!RefusedAsUsedUp()) Ads().ShowAdOnPaymentCinema();
}

void AddMoney::WatchMovicADReward() {
  // A video can start without the dialog, so the stored sum may be stale or still 0 here.
  UpdateData();
  PayOut();
  ThePlayer().RecordByTotalMoney();
}

void AddMoney::PayOut() {
  SetUsesLeft(Registry().movieTime - 1);
  ThePlayer().Earn(addAllMoney);
  Hide();
  Hints().TellGood(Describe("tx_code_addMoneyResult"));
}

}  // namespace qianfan
