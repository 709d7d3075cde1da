#pragma once

#include <string>

#include "core/hints/popup.h"
#include "progression/challenge/challenge_result.h"

namespace qianfan {

// A yearly contest for the very rich: an entry fee, then one duel with each boss until one is lost.
class ChallengeController : public Node {
 public:
  // `leavePanel` closes the panel that it lies on.
  ChallengeController(Node* parent, ui::Action leavePanel);

  // Builds the roster, once in a run.
  void Init();
  // A new year, or a new life: nothing is opened, won or lost.
  void RefreshUI();

  int GetSuccessCount() const { return successCount; }

  bool tag_init = false;
  bool tag_testWin = false;  // every duel is won at once
  int successCount = 0;      // bosses beaten this year

 private:
  // A boss on the roster, grey until the challenge is opened and again after their duel.
  struct Entry : ui::Button {
    Entry(Node* parent, const ChallengeItem& item);

    // Takes the grey off.
    void UpdateMsg() { img_btnBg.SetGrey(false); }

    const ChallengeItem& boss;
    bool tag_hasChallenge = false;
    ui::Image img_btnBg{this, "img_btnBg"};
    ui::Text txName{this, "txName"};
    ui::Text txSort{this, "txSort"};
  };

  void OpenChallengeSelect();
  void ShowOpenMsg();
  void SetOpen(bool open);
  void ShowResult(Entry& entry);
  void CompareResult(bool won);
  bool AllBeaten() const { return successCount == std::ssize(tfContent); }
  void CloseHint();
  void Close();
  void MustWin();
  void LabelTestButton();

  ui::Action leavePanel_;
  bool tag_openChallenge = false;
  bool tag_fail = false;
  Entry* curItem = nullptr;

  Node objAllWin{this, "objAllWin", kHidden};
  ui::Button objSelect{this, "objSelect", Click([this] { OpenChallengeSelect(); })};
  Page objSelectTable{this, "ChallengeRoster"};
  ui::List<Entry> tfContent{&objSelectTable, "tfContent"};
  ui::Button btnOpenChallenge{&objSelectTable, "btnOpenChallenge", [this] { ShowOpenMsg(); }};
  ui::Button testBtn{&objSelectTable, "testBtn", [this] { MustWin(); }, kHidden};
  ChallengeResult m_ChallengeResult{this, [this](bool won) { CompareResult(won); }};
  MessagePanel objHint{this, "objChallengeHint", "challenge"};
};

}  // namespace qianfan
