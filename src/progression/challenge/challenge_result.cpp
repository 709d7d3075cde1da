/*
 * Plays one duel as an animation whose outcome is settled before the bars move. SetMsg fills the
 * panel and stores the result in duel_, GrowBars raises both bars, and ShowVerdict plays a clip
 * that brings back the close buttons. Close then hands the winner flag in duel_ to the callback.
 */
#include "progression/challenge/challenge_result.h"

#include <utility>

#include "core/sound/game_sound_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

void ChallengeResult::Bar::Draw(const Duel::Side& side, double share, const std::string& unit) {
  imgProgress.Set(side.fill * share);
  // The number grows with the bar: at a share of 0.25 a value of 40 reads 10.
  txValue.SetText(ToText(RoundToLong(static_cast<double>(side.value) * share)) + unit);
}

ChallengeResult::ChallengeResult(Node* parent, std::function<void(bool)> onClosed)
    : Dialog(parent, "DuelDialog"), onClosed_(std::move(onClosed)) {
  constexpr float kVerdictSeconds = 0.5f;
  for (const char* clip : {"Challenge_Win", "Challenge_Lose"}) {
    aniVerdict.Define(clip, kVerdictSeconds, [this] { ShowCloseBtn(true); });
  }
}

void ChallengeResult::SetMsg(const ChallengeItem& boss, bool mustWin) {
  objWin.Hide();
  objLose.Hide();
  ShowCloseBtn(false);
  imgBoss.SetSprite(boss.iconName());
  titleBossName.SetText(boss.name + ":");
  titleWord.SetText(boss.word);
  sort.SetText(boss.sort);
  bossBar.txName.SetText(boss.name);
  playerBar.txName.SetText(Profile().name);
  // Clears the last duel, so the bars start at zero with no unit.
  duel_ = {};
  DrawBars(0);
  Show();

  // A forced win skips the comparison, so both bars stay empty under the verdict.
  if (mustWin) {
    duel_.tag_playerWinOrLost = true;
    return ShowVerdict();
  }
  duel_ = CompareValue(boss);
  StartTask(GrowBars());
}

Task ChallengeResult::GrowBars() {
  Sound().PlayClassmateReunionOnProgress();
  for (float curTime = 0; curTime < stopTime; curTime += scene().frameTime()) {
    DrawBars(curTime / stopTime);
    co_await NextFrame();
  }
  Sound().StopClassmateReunionOnProgress();
  // The loop only draws shares below 1, so the final values need a draw of their own.
  DrawBars(1);
  ShowVerdict();
}

void ChallengeResult::DrawBars(double share) {
  const std::string unit = duel_.tag_otherPronounce ? Tr("tx_code_unitE") : "";
  bossBar.Draw(duel_.boss, share, unit);
  playerBar.Draw(duel_.player, share, unit);
}

void ChallengeResult::ShowVerdict() {
  if (duel_.tag_playerWinOrLost) {
    Sound().PlayClassmateReunionGetFirst();
    objWin.Show();
    aniVerdict.Play("Challenge_Win");
  } else {
    Sound().PlayClassmateReunionNormalEnd();
    objLose.Show();
    aniVerdict.Play("Challenge_Lose");
  }
}

void ChallengeResult::ShowCloseBtn(bool shown) {
  btnClose.SetActive(shown);
  btnMask.SetActive(shown);
}

void ChallengeResult::Close() {
  Hide();
  onClosed_(duel_.tag_playerWinOrLost);
}

}  // namespace qianfan
