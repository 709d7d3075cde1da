/*
 * Shows the menu's messages one panel at a time, in the order they came. The operations that add a
 * message only append to `listOtherMsg`; `ShowHintText` takes off the head and opens the panel
 * that suits its type. A message panel's confirm button runs `ShowHintText` again, so the queue
 * empties tap by tap. Callers that queue without `TellGood` or `TellBad` have to start the queue
 * themselves.
 */
#include "core/hints/main_hint_controller.h"

#include "core/hints/game_hint_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

MainHintController::MainHintController(Node* parent) : Node(parent, "MainHintController") { _instance = this; }

MainHintController::~MainHintController() { _instance = nullptr; }

void MainHintController::ShowHintText() {
  // `TellGood` and `TellBad` can arrive here while `objHint` is still open; its message then gives
  // way to the next in the queue.
  objHint.Hide();
  if (listOtherMsg.empty()) return;
  const HintEvent event = TakeFirst(listOtherMsg);
  switch (event.type_mainOther) {
    // Only this case reads `isGoodEvent` and `ifPlaySound`. Its bad messages use the failed-click
    // sound, while the two shortage cases below use the bad-event sound.
    case HintType_MainOther::Common:
      ShowPlain(event, event.isGoodEvent ? "good" : "bad");
      if (event.ifPlaySound && event.isGoodEvent) Sound().PlayEventGoodSound();
      if (event.ifPlaySound && !event.isGoodEvent) Sound().PlayOnClickButtonFailedSound();
      break;
    case HintType_MainOther::TalentNotEnough:
    case HintType_MainOther::DiamondNotEnough:
      ShowPlain(event, "bad");
      Sound().PlayEventBadSound();
      break;
    case HintType_MainOther::BuyDiamond:
      objHintForBuyDiamond.ShowText(event.text);
      Sound().PlayAchievemtnShowSound();
      break;
    case HintType_MainOther::GetTalentPoint:
      objHintForGetPoint.ShowText(event.text);
      Sound().PlayAchievemtnShowSound();
      break;
    case HintType_MainOther::Achievement:
      ShowPlain(event, "achievement");
      Sound().PlayAchievemtnShowSound();
      break;
    case HintType_MainOther::FereWord:
      ShowFereHint(event, true);
      break;
    default:
      ShowPlain(event, "info");
  }
}

void MainHintController::ShowPlain(const HintEvent& event, const char* look) {
  objHint.SetLook(look);
  objHint.ShowText(event.text);
}

// The text joins the end of the queue, so it need not be the one shown now: with two messages
// already waiting, the older of them opens and this one comes up third.
void MainHintController::TellGood(const std::string& text) {
  ShowMainOtherHint(text, true);
  ShowHintText();
}

void MainHintController::TellBad(const std::string& text) {
  ShowMainOtherHint(text, false);
  ShowHintText();
}

void MainHintController::ShowMainOtherHint(const std::string& text, bool isGoodEvent, bool ifPlaySound,
                                           HintType_MainOther type) {
  listOtherMsg.push_back(
      {.text = WithAsciiCommas(text), .isGoodEvent = isGoodEvent, .ifPlaySound = ifPlaySound, .type_mainOther = type});
}

void MainHintController::ShowTalentNotEnough() {
  listOtherMsg.push_back(
      {.text = Tr("tx_code_SciencePointNotHint"), .type_mainOther = HintType_MainOther::TalentNotEnough});
}

void MainHintController::ShowDiamondNotEnough() {
  listOtherMsg.push_back(
      {.text = Tr("tx_code_heirloomNotEnoughDiamond"), .type_mainOther = HintType_MainOther::DiamondNotEnough});
}

// `event` is a copy, so its flags and type can be overwritten here. Its text and `OtherMsg` stay
// as the caller filled them; without the ID in `OtherMsg` the partner cannot be told later.
void MainHintController::OtherHint_AddFereWordHint(HintEvent event, bool isGoodEvent, bool ifPlaySound) {
  event.isGoodEvent = isGoodEvent;
  event.ifPlaySound = ifPlaySound;
  event.type_mainOther = HintType_MainOther::FereWord;
  listOtherMsg.push_back(std::move(event));
}

void MainHintController::ShowFereHint(const HintEvent& event, bool tag_color) {
  // An `OtherMsg` that does not parse as a number, such as the empty default, gives partner 0.
  objFereHintTab.Say(ParseInt(event.OtherMsg).value_or(0), event.text, tag_color);
  if (tag_color) {
    Sound().PlayAchievemtnShowSound();
  } else {
    Sound().PlayOnClickButtonFailedSound();
  }
}

}  // namespace qianfan
