/*
 * Rolls outcomes and applies what an answer or an outcome does to the player. An answer goes
 * through DefaultAction, which can refuse it, while an outcome goes through ResultEvent, which
 * cannot. Refusal explains a refusal afterwards by testing the player's state again.
 */
#include "economy/daily_events/daily_event_item.h"

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/daily_events/daily_event_special_event.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

bool Overdraws(Money change) { return SatAdd(ThePlayer().money, change) < 0; }

}  // namespace

void DailyEvent_ChoiceAndResult_Base::ChangePlayer() const {
  Player& player = ThePlayer();
  player.Earn(money);
  player.ChangeHealth(health);
  player.ChangeReputation(reputation);
  player.UpdateHealthIcon();
}

void DailyEvent_ChoiceAndResult_Base::RunSpecialEvent() const {
  if (specialEventID != kNoSpecialEvent) DailyEvent_SpecialEvent::Run(specialEventID);
}

void DailyEvent_Result::ResultEvent() const {
  ChangePlayer();
  RunSpecialEvent();
}

// The first outcome has one chance more than its figure says.
const DailyEvent_Result* DailyEvent_Choice::RollResult() const {
  if (!tag_HaveResult()) return nullptr;
  const DailyEvent_Result& first = listDailyEvent_Result.front();
  // With a rollRate of 60, draws from 0 to 60 give the first outcome.
  return RandomInt(0, 100) <= first.rollRate ? &first : &listDailyEvent_Result.back();
}

bool DailyEvent_Choice::DefaultAction() const {
  if (Registry().isill || ThePlayer().tag_idleAbout) return false;
  if (ThePlayer().money <= 0) return true;  // for the penniless an answer neither costs nor brings anything
  if (Overdraws(money)) return false;
  ChangePlayer();
  return true;
}

std::string DailyEvent_Choice::Refusal() const {
  // Money is tested first, so an ill player who is also short reads about the money. The state
  // must still be as DefaultAction left it.
  if (Overdraws(money)) return Tr("tx_code_NotEnoughMoney_tip");
  return Registry().isill ? Tr("tx_code_illDonothing") : Tr("tx_code_heirloomIdleAboutAct");
}

}  // namespace qianfan
