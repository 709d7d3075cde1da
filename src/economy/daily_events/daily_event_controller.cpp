/*
 * Draws a weighted event for the player's reputation, fills a dialog with its two answers and
 * plays out the one that is clicked. Both outcomes are fixed before the dialog is filled, so a
 * click only applies what was already drawn. From there control runs through ChoicEvent to the
 * result table, or straight to closing when the answer is refused or has no outcome. The buttons
 * keep references into the registry's event records, so those must stay in place while the dialog
 * can still be answered.
 */
#include "economy/daily_events/daily_event_controller.h"

#include <algorithm>
#include <vector>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

struct ChangeKeys {
  const char* money;
  const char* reputation;
  const char* health;
};
constexpr ChangeKeys kAnswerKeys{"tx_code_MoneyDaily_default", "tx_code_ReputarionDaily_default",
                                 "tx_code_HealthDaily_default"};
constexpr ChangeKeys kOutcomeKeys{"tx_code_MoneyDaily", "tx_code_ReputarionDaily", "tx_code_HealthDaily"};

// One phrase for each of money, reputation and health that changes.
std::vector<std::string> DescribeChanges(const DailyEvent_ChoiceAndResult_Base& changes, const ChangeKeys& keys) {
  std::vector<std::string> phrases;
  const auto describe = [&](const char* key, Money change, std::string_view style) {
    // A negative number brings its own minus sign, so only a gain needs one added: 3 becomes "+3".
    // Zero gives no phrase, which lets callers hide an empty field.
    if (change != 0) phrases.push_back(Tr(key, (change > 0 ? "+" : "") + ToText(change, style)));
  };
  describe(keys.money, changes.money, "N0");
  describe(keys.reputation, changes.reputation, "");
  describe(keys.health, changes.health, "");
  return phrases;
}

// By weight. Null for a section without events.
const DailyEvent_Item* DrawEvent(int section) {
  std::vector<const DailyEvent_Item*> candidates;
  int totalWeight = 0;
  for (const DailyEvent_Item& event : Registry().DailyEvent_Reputation_Content_Datas) {
    if (event.propertySection != section) continue;
    candidates.push_back(&event);
    totalWeight += event.rollWeight;
  }
  int roll = RandomInt(0, totalWeight);
  // Walks down the weights until the roll is used up. With weights 10 and 30, a roll of 12 leaves
  // 2 after the first event and falls below zero at the second. The last candidate is taken
  // whatever remains, so weights that add up to zero still give an event.
  for (const DailyEvent_Item* event : candidates) {
    roll -= event->rollWeight;
    if (roll < 0 || event == candidates.back()) return event;
  }
  return nullptr;
}

// The index is not checked here, so callers must pass 0 or 1.
const DailyEvent_Result* TestRollResult(const DailyEvent_Choice& choice, int ResultNum) {
  return choice.tag_HaveResult() ? &choice.listDailyEvent_Result[ResultNum] : nullptr;
}

}  // namespace

void DailyEventController::TriggerDailyEvent() {
  const auto* row = LastReached(Registry().DailyEvent_Reputation_TriggerRate_Datas, ThePlayer().reputation,
                                &DailyEvent_TriggerRate::propertyValues);
  // The threshold goes on as the section, and DrawEvent compares it for equality, so an event must
  // carry exactly the threshold of its row.
  if (row && RandomInt(0, 100) < row->rate) ExecuteDailyEvent(row->propertyValues);
}

void DailyEventController::ExecuteDailyEvent(int curSection) {
  const DailyEvent_Item* event = DrawEvent(curSection);
  if (!event) return;
  const auto& [yes, no] = event->listDailyEvent_Choice;
  const DailyEvent_Result* yesResult = yes.RollResult();
  const DailyEvent_Result* noResult = no.RollResult();
  ShowContent(*event, yesResult, noResult);
}

void DailyEventController::TestResult(std::string_view TargetPart, int ItemID, int YesResultNum, int NoResultNum) {
  if (TargetPart != "reputation") return LogError("所测试方向的内容表为空，请检查方向名是否填错");
  const auto& events = Registry().DailyEvent_Reputation_Content_Datas;
  const auto event = std::ranges::find(events, ItemID, &DailyEvent_Item::ID);
  if (event == events.end()) return LogError("所测试的日常事件ID不存在，请检查ID是否填错");
  if (YesResultNum != 0 && YesResultNum != 1) return;
  if (NoResultNum != 0 && NoResultNum != 1) {
    return LogError("所测试的日常事件对应No的结果索引请填写0或者1，请检查索引是否填错");
  }
  const auto& [yes, no] = event->listDailyEvent_Choice;
  ShowContent(*event, TestRollResult(yes, YesResultNum), TestRollResult(no, NoResultNum));
}

void DailyEventController::ShowContent(const DailyEvent_Item& event, const DailyEvent_Result* yesResult,
                                       const DailyEvent_Result* noResult) {
  txEventContent.SetText(event.eventName);
  Offer(btnYes, event.listDailyEvent_Choice[0], yesResult);
  Offer(btnNo, event.listDailyEvent_Choice[1], noResult);
  // ShowResult leaves the dialog on the result table, so the next event has to switch back.
  objChooseTable.Show();
  objResultTable.Hide();
  Hints().ShowDailyEventHint();
}

void DailyEventController::Offer(AnswerButton& button, const DailyEvent_Choice& choice,
                                 const DailyEvent_Result* result) {
  button.txWords.SetText(choice.txWords);
  button.txProperty.SetText(Join(DescribeChanges(choice, kAnswerKeys), "  "));
  button.txProperty.SetActive(!button.txProperty.text().empty());
  // The action outlives this call. It refers to the event's own record, not to a local copy.
  button.SetAction([this, &choice, result] {
    ChoicEvent(choice, result);
    // Comes last so that it sees the money after the answer and its outcome.
    ThePlayer().RecordByTotalMoney();
  });
}

// An answer that is refused costs the player the event.
void DailyEventController::ChoicEvent(const DailyEvent_Choice& choice, const DailyEvent_Result* result) {
  // This call already applies the answer's changes when it succeeds, so it must run once per
  // click.
  if (!choice.DefaultAction()) {
    Hints().ShowOtherInformEventHint(choice.Refusal(), false);
    return CloseDailyEventTable();
  }
  // Kept apart from DefaultAction, so a penniless player, whose other changes are skipped, still
  // gets the special event.
  choice.RunSpecialEvent();
  if (!result) return CloseDailyEventTable();
  Sound().PlayOnClickButtonSound();
  ShowResult(*result);
  // Applied now, not on btnOk, which only closes the dialog.
  result->ResultEvent();
  Sound().PlayEventGoodSound();
}

void DailyEventController::ShowResult(const DailyEvent_Result& result) {
  // Outcome names are built with the answer in brackets, as in "(Yes)Title", and the part after
  // the bracket is shown. A name without a closing bracket would make at(1) throw.
  txResultTitle.SetText(std::string(Split(result.name, ")").at(1)));
  txResultRate.SetText(Tr("tx_code_ResultRateDaily", result.rollRate));
  txResultContent.SetText(result.txWords);
  std::vector<std::string> lines = DescribeChanges(result, kOutcomeKeys);
  if (!result.specialEventWords.empty()) lines.push_back(Colored(result.specialEventWords, "EE6D3AFF"));
  txResultContent_property.SetRichText(Join(lines, "\n"));
  txResultContent_property.SetActive(!lines.empty());
  objChooseTable.Hide();
  objResultTable.Show();
}

void DailyEventController::CloseDailyEventTable() {
  Sound().PlayOnClickButtonCloseSound();
  Hide();
  Hints().ShowHintText();
}

}  // namespace qianfan
