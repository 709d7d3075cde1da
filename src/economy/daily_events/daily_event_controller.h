#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/hints/popup.h"
#include "economy/daily_events/daily_event_item.h"

namespace qianfan {

// Puts a small dilemma before the player in some years. The event, and the outcome of either answer, are drawn during
// the turn; the hint queue opens the dialog when the year's news has been read.
class DailyEventController : public Dialog {
 public:
  explicit DailyEventController(Node* parent) : Dialog(parent, "DailyEventDialog") {}

  // Once in every yearly turn.
  void TriggerDailyEvent();
  // Draws and prepares an event of that section, if it has any.
  void ExecuteDailyEvent(int curSection);
  // For authors: prepares one event of the part "reputation", with the outcomes (0 or 1) chosen instead of drawn.
  void TestResult(std::string_view TargetPart, int ItemID, int YesResultNum, int NoResultNum);

 private:
  class AnswerButton : public ui::Button {
   public:
    using Button::Button;

    ui::Text txWords{this, "txWords"};
    ui::Text txProperty{this, "txProperty"};
  };

  void ShowContent(const DailyEvent_Item& event, const DailyEvent_Result* yesResult, const DailyEvent_Result* noResult);
  void Offer(AnswerButton& button, const DailyEvent_Choice& choice, const DailyEvent_Result* result);
  void ChoicEvent(const DailyEvent_Choice& choice, const DailyEvent_Result* result);
  void ShowResult(const DailyEvent_Result& result);
  void CloseDailyEventTable();

  Node objChooseTable{this, "objChooseTable"};
  ui::Text txEventContent{&objChooseTable, "txEventContent"};
  AnswerButton btnYes{&objChooseTable, "btnYes"};
  AnswerButton btnNo{&objChooseTable, "btnNo"};

  Node objResultTable{this, "objResultTable", kHidden};
  ui::Text txResultTitle{&objResultTable, "txResultTitle"};
  ui::Text txResultContent{&objResultTable, "txResultContent"};
  ui::Text txResultContent_property{&objResultTable, "txResultContent_property"};
  ui::Text txResultRate{&objResultTable, "txResultRate"};
  ui::Button btnOk{&objResultTable, "btnOk", [this] { CloseDailyEventTable(); }};
};

}  // namespace qianfan
