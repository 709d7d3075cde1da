#pragma once

#include <vector>

#include "core/hints/popup.h"
#include "online/match/participant_row.h"

namespace qianfan {

// A ranked match: the player and seven simulated rivals, and the panel that ranks them.
class QualifyingMsgController : public Popup {
 public:
  explicit QualifyingMsgController(Node* parent) : Popup(parent, "RivalsDialog") { btnNextYear.SetWeighty(); }

  // Draws the rivals of a new life.
  void Init();
  void QualifyingNextYear();
  // For each turn past the player's retirement: the rivals play on, and the life ends once this returns true.
  bool CheckAllRetireAge();
  void OrderAndShow();
  // The player has left early, and comes after everyone.
  void OrderAndShowNoFullGame();

  void ShowMsg_Default() { Show(); }
  void ShowMsg();
  void HideMsg();
  void HidePerson();

  // The richest first.
  const std::vector<QualifyingMsgPerson>& GetMsgPersons() const { return listPerson; }
  QualifyingMsgPerson& GetPlayerPerson();

  bool tag_keepAge = false;  // the player has not aged this year, and nor will the rivals

 private:
  void OnDeactivate() override { EndMatching(); }
  void OnClickClose() override { HideMsg(); }

  Task MatchRival();
  void EndMatching();
  void Rank(std::ptrdiff_t count);
  void ShowRows();
  static void PlayOn();

  std::vector<QualifyingMsgPerson> listPerson;
  int QualifyingAge = 0;
  bool tag_allowNextYearForRetire = false;

  ui::Text txAge{this, "txAge"};
  ui::Text txTip{this, "txTip"};
  ui::List<RivalRow> rows{this, "rows"};
  Node objLoading{this, "objLoading", kHidden};
  ui::Button btnOk{this, "btnOk", [this] { HideMsg(); }};
  ui::Button btnNextYear{this, "btnNextYear", Click(PlayOn), kHidden};
};

}  // namespace qianfan
