/*
 * Runs the yearly boss contest. Init builds a roster from the registry's bosses, and RefreshUI
 * puts it back to unopened. Paying the fee opens it; a press on a boss then starts a duel in
 * m_ChallengeResult, whose callback brings the verdict to CompareResult. That either adds to
 * successCount or sets tag_fail, which blocks further duels until the next RefreshUI.
 */
#include "progression/challenge/challenge_controller.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

ChallengeController::Entry::Entry(Node* parent, const ChallengeItem& item) : Button(parent, "boss"), boss(item) {
  img_btnBg.SetSprite(boss.iconName());
  txName.SetText(boss.name);
  txSort.SetText(boss.sort);
}

ChallengeController::ChallengeController(Node* parent, ui::Action leavePanel)
    : Node(parent, "ChallengePage"), leavePanel_(std::move(leavePanel)) {
  objSelectTable.close_Btn.SetAction([this] { Close(); });
  objHint.btnOk.SetAction([this] { CloseHint(); });
}

void ChallengeController::Init() {
  tag_init = true;
  tfContent.Clear();
  // Each entry keeps a reference to its boss, so the registry's list must not be reloaded or
  // resized while the roster stands.
  for (const ChallengeItem& boss : Registry().Challenge_Item_Datas) {
    Entry& entry = tfContent.Add(boss);
    entry.SetAction(Click([this, &entry] { ShowResult(entry); }));
  }
  RefreshUI();
}

void ChallengeController::RefreshUI() {
  tag_fail = false;
  successCount = 0;
  objAllWin.Hide();
  SetOpen(false);
}

void ChallengeController::SetOpen(bool open) {
  tag_openChallenge = open;
  // Disabled while open, so the fee can't be paid twice before RefreshUI closes the challenge.
  btnOpenChallenge.SetInteractable(!open);
  btnOpenChallenge.SetLabel(open ? Tr("tx_code_ChallengeIsOpen") : Tr("tx_code_openChallenge"));
  for (Entry* entry : tfContent) {
    entry->tag_hasChallenge = false;
    entry->img_btnBg.SetGrey(!open);
    entry->SetLook("");
  }
}

void ChallengeController::OpenChallengeSelect() {
  LabelTestButton();
  objSelectTable.Show();
}

void ChallengeController::ShowOpenMsg() {
  constexpr Money kEntryFee = 1'000'000;
  if (ThePlayer().money < kEntryFee) return Hints().ShowNotEnough();
  Sound().PlayOnClickButtonSound();
  ThePlayer().Pay(kEntryFee);
  SetOpen(true);
  objHint.ShowText(Tr("tx_code_ChallengeOpenTip"));
}

void ChallengeController::ShowResult(Entry& entry) {
  // A loss is tested first, because the challenge still counts as open after it.
  if (tag_fail) return objHint.ShowText(Tr("tx_code_ChallengeFail"));
  if (!tag_openChallenge) return objHint.ShowText(Tr("tx_code_openChallengeFirst"));
  // The exchange marks the boss as fought and yields the old mark, so a second press ends here.
  if (std::exchange(entry.tag_hasChallenge, true)) {
    Sound().PlayEventBadSound();
    return objHint.ShowText(Tr("tx_code_dontChallengeRepeat"));
  }
  // The verdict comes back as a bare bool, so the boss it belongs to is kept here.
  curItem = &entry;
  entry.img_btnBg.SetGrey(true);
  m_ChallengeResult.SetMsg(entry.boss, tag_testWin);
}

void ChallengeController::CompareResult(bool won) {
  curItem->SetLook(won ? "won" : "lost");
  if (won) {
    Sound().PlayAchievemtnShowSound();
    ++successCount;
    objHint.ShowText(AllBeaten() ? Tr("tx_code_ChallengeFirstOne") : Tr("tx_code_ChallengeWin"));
  } else {
    tag_fail = true;
    Sound().PlayEventBadSound();
    objHint.ShowText(Tr("tx_code_ChallengeNextYear"));
  }
  // A boss is fought at most once a year, so a single loss keeps the count below the roster's
  // size.
  if (AllBeaten()) {
    ThePlayer().addPlayerRecord(Tr("tx_code_ChallengeRecord", Registry().year));
    objAllWin.Show();
  }
  Achievements().TimesFigures(AllBeaten());
  Hints().ShowHintText();
}

void ChallengeController::CloseHint() {
  Sound().PlayOnClickButtonCloseSound();
  objHint.Hide();
}

void ChallengeController::Close() {
  objSelectTable.OnClickClose();
  if (AllBeaten()) leavePanel_();
}

void ChallengeController::MustWin() {
  tag_testWin = !tag_testWin;
  LabelTestButton();
}

void ChallengeController::LabelTestButton() { testBtn.SetLabel(tag_testWin ? "必赢\n(开)" : "必赢\n(关)"); }

}  // namespace qianfan
