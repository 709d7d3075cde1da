/*
 * Turns time away into an offer of income and pays it on request. Both entry points store the kind
 * of absence and pass the seconds to CalOfflineIncome, which moves the items' cycles on and keeps
 * the total in offlineIncome. The dialog then shows that amount, and Claim empties it and pays it
 * out with the chosen factor.
 */
#include "idle/income/on_hook_offline_income.h"

#include <algorithm>
#include <cmath>

#include "core/hints/main_hint_controller.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "foundation/numbers/time_tool.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

// From the dialog to the title menu's idle button.
constexpr Vec2 kCoinsStart{225, 330};
constexpr Vec2 kCoinsTarget{303, 656};

}  // namespace

void OnHookOfflineIncome::ClearTimeOutside() {
  Registry().tag_outside = false;
  Registry().time_outside = 0;
}

void OnHookOfflineIncome::GetOfflineIncome() {
  type = OnHookOfflineType::RestartGame;
  if (!Profile().tag_FirstTimeInOnHook) return;
  const DateTime now = TheHost().clock.Now();
  const DateTime former = ParseDateTime(Profile().onHookFormerTime).value_or(now);
  // A missing or unreadable moment counts as now, so it pays nothing, just like a clock that was
  // set back.
  if (now <= former) return;
  CalOfflineIncome(std::chrono::duration<float>(now - former).count());
  Idle().m_OnHookTargetTimeIncome.CoolDown(offlineTimeForShow);
}

void OnHookOfflineIncome::GetOfflineIncomeForPause(float second) {
  type = OnHookOfflineType::InGame;
  // The absence is closed before the checks, so it does not count again even if it pays nothing.
  // The seconds were passed by value and survive this.
  ClearTimeOutside();
  const OnHookCheckPoint* stage = Idle().curCheckPoint;
  if (second < Registry().time_outsideLowest || dialog.active() || !Profile().tag_FirstTimeInOnHook || !stage) return;
  CalOfflineIncome(second);
  LogInfo(Format("之前的时间点：{0}  之前的关卡总收益：{1}   离线收益值：{2}", Profile().onHookFormerTime,
                 stage->saveData.income, offlineIncome));
  ShowOfflineIncome();
}

void OnHookOfflineIncome::CalOfflineIncome(float secondsAway) {
  OnHookController& idle = Idle();
  const float span = std::min(secondsAway, Registry().onHookOfflineMaxHours * 3600);
  const float boostedSpan = std::min(span, idle.m_OnHookMulTime.MulTimeSurplus());
  // Both factors are read before Spend, which recalculates the factor when the stock runs out.
  // With 7200 boosted seconds in stock, 10000 seconds away split into 7200 at this factor and 2800
  // at the plain one, if the cap allows that much.
  const double boosted = idle.allExAddition;
  const double plain = idle.AdditionWithoutMulTime();
  idle.m_OnHookMulTime.Spend(boostedSpan);
  idle.CalExAddition();

  double allIncome = 0;
  for (OnHookItem* item : idle.listItems) {
    if (!item->saveData->tag_unlock) continue;
    allIncome += CalItem(*item, boostedSpan, boosted);
    // Continues from the remaining seconds that the boosted part left behind, so the order of the
    // two calls matters.
    allIncome += CalItem(*item, span - boostedSpan, plain);
  }
  offlineIncome = Finite<double>(allIncome);
  offlineTimeForShow = span;
}

// Moves the item's cycle on by `time`, and returns what that earns.
double OnHookOfflineIncome::CalItem(OnHookItem& item, float time, double mul) {
  float& left = item.saveData->surplusSec;
  // The test for zero keeps an empty part from paying a cycle when no seconds are left.
  if (time == 0 || time < left) {
    left -= time;
    return 0;
  }
  // Without a manager the item stops at the end of its running cycle and adds nothing to the
  // offer.
  if (!item.saveData->tag_hasManager) {
    left = 0;
    return 0;
  }
  // With 5 seconds left, a cycle of 10 and 25 seconds to cover, 20 remain after the first cycle.
  // That makes 3 cycles paid and a full 10 seconds left.
  const float afterFirstCycle = time - left;
  const float cycle = item.GetCountDown();
  left = cycle - std::fmod(afterFirstCycle, cycle);
  return item.IncomeOf(RoundToInt(afterFirstCycle / cycle) + 1.0, mul);
}

void OnHookOfflineIncome::ShowOfflineIncome() {
  if (Registry().tag_hasAnounce || offlineIncome == 0) return;
  txIncome.SetText(Tr("tx_code_OnHookOfflineIncome", MoneyFormat::Default(offlineIncome)));
  txTime.SetText(Tr("tx_code_OnHookOfflineTime", TimeTool::TranslateTimeFormat(offlineTimeForShow)));
  dialog.Show();
}

void OnHookOfflineIncome::OK_GetMulOfflineIncome_Diamond() {
  if (offlineIncome != 0 && Idle().SpendDiamonds()) Claim(offlineIncomeMul);
}

void OnHookOfflineIncome::Claim(double factor) {
  dialog.Hide();
  if (offlineIncome == 0) return;
  // Taking the offer out while paying means that a second claim finds zero and stops above. An
  // offer of 1000 with factor 3 pays 3000.
  const double amount = Finite<double>(std::exchange(offlineIncome, 0) * factor);
  Idle().curCheckPoint->Earn(amount);
  Idle().Save();
  MenuHints().ShowMainOtherHint(Tr("tx_code_OnHookDoubleOfflineIncome", MoneyFormat::Default(amount)), true, false);
  MenuHints().ShowHintText();
  if (type != OnHookOfflineType::RestartGame) return;
  PlayAni();
  Sound().PlayAchievemtnShowSound();
}

void OnHookOfflineIncome::CreateCoin() {
  // The coins are made on first use and flown again later.
  while (listAniItem.size() < aniCount) {
    PointToPointAni& coin = listAniItem.Add();
    coin.Init(kCoinsStart, kCoinsTarget);
    // The overlay stays until the last coin is no longer active.
    coin.onArrived.Add([this] { flight.SetActive(std::ranges::any_of(listAniItem, &Node::active)); });
  }
}

void OnHookOfflineIncome::PlayAni() {
  CreateCoin();
  flight.Show();
  for (PointToPointAni* coin : listAniItem) coin->Move();
}

}  // namespace qianfan
