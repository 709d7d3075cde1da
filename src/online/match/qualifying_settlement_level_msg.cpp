/*
 * Plays the change of points and grade after a match. SetMsg writes the texts and starts
 * SetNumByAdding, which counts within one grade or, when the grade has changed, counts in two
 * halves around an animation. That task waits for the animator's callback to raise tag_aniOver.
 * Ranked() must already hold the new grade and points, while the result carries the old ones.
 */
#include "online/match/qualifying_settlement_level_msg.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "foundation/language/language_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "platform/share/share_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

constexpr float kLevelChangeSeconds = 1.2f;

std::string LossText(const MatchResult& result) {
  const Qualifying_BigLevel tier = result.formerSmallLv->tier();
  // Under protection the recorded loss replaces the one from the table, so the text agrees with
  // the points really taken.
  const int change = result.tag_bigLvProtect ? result.bigLvProtectPoint : result.curRank.ChangeIn(tier);
  const bool softened =
      result.tag_bigLvProtect || tier == Qualifying_BigLevel::Qingtong || tier == Qualifying_BigLevel::Baiyin;
  // A loss of zero would have no sign of its own, hence the "-0". The note on protection is also
  // added throughout the two tiers named above.
  return (change == 0 ? "-0" : ToText(change)) + (softened ? Tr("tx_code_QualifyingGradeProtect") : "");
}

std::string GetWord(const MatchResult& result) {
  const QualifyingRankingData& place = result.curRank;
  // The sign of the table's basic change picks the wording, even where the tier reduces the loss
  // to zero. A bonus adds a line of words, and its points are not part of the number.
  const std::string word = place.word + (place.changePoint < 0 ? LossText(result) : "+" + ToText(place.changePoint));
  return result.bonus ? word + "\n" + Tr(result.bonus->wordsKey) : word;
}

}  // namespace

QualifyingSettlementLevelMsg::QualifyingSettlementLevelMsg(Node* parent, ui::Action leave)
    : Screen(parent, "RankedGradeScreen"),
      btnShare(this, "btnShare", Click([] { Sharing().Share_UpGrade(); })),
      Ok_Button(this, "Ok_Button", Click([this, leave = std::move(leave)] { Leave(leave); })) {
  Ok_Button.SetWeighty();
  // These names must match the ones PlayLevelChange plays. Each clip ends in PlayAniOver, without
  // which that task would wait forever.
  for (const char* clip : {"LvDown", "SmallLvUp", "BigLvUp"}) {
    ani.Define(clip, kLevelChangeSeconds, [this] { PlayAniOver(); });
  }
}

void QualifyingSettlementLevelMsg::SetMsg(const MatchResult& result) {
  txTitle.SetText(result.curRank.comment);
  txWord.SetText(GetWord(result));
  btnShare.SetActive(result.tag_nextLv);
  tag_countOver = false;
  Show();
  // The task receives a pointer and a number by value, so it does not depend on the result object
  // while it runs.
  StartTask(SetNumByAdding(result.formerSmallLv, result.formerIntegral));
}

Task QualifyingSettlementLevelMsg::SetNumByAdding(const QualifyingSmallLevel* formerSmallLv, int formerIntegral) {
  const QualifyingSmallLevel* const curLv = Ranked().curLv;
  const int start = formerIntegral - formerSmallLv->selfLevelPoint;
  const int end = Ranked().PointsInGrade();
  grade.Set(*formerSmallLv);
  if (curLv == formerSmallLv) {
    co_await Count(curLv, start, end, setNumTimeInterval);
  } else {
    // On a rise to the next grade the old bar fills up and the new one starts empty. On a fall to
    // the grade below, the old bar empties and the new one starts full. If a grade of 50 points
    // begins at 200, going from 240 to 265 counts 40 to 50, then 0 to 15 in the next grade.
    const int leaveAt = curLv->formerLv == formerSmallLv ? formerSmallLv->ProgressPoint : 0;
    const int enterAt = curLv->nextLv == formerSmallLv ? curLv->ProgressPoint : 0;
    co_await Count(formerSmallLv, start, leaveAt, setNumTimeInterval / 2);
    grade.Set(*curLv);
    // Badge and bar take on the new grade before the animation starts, so the second count goes on
    // from what is already shown.
    points.Set(*curLv, static_cast<float>(enterAt));
    co_await PlayLevelChange(formerSmallLv, curLv);
    co_await Count(curLv, enterAt, end, setNumTimeInterval / 2);
  }
  Finish();
}

Task QualifyingSettlementLevelMsg::Count(const QualifyingSmallLevel* level, int from, int to, float seconds) {
  Sound().PlayQualifyingLvSlider(true);
  co_await points.Count(level, from, to, seconds);
  Sound().PlayQualifyingLvSlider(false);
}

Task QualifyingSettlementLevelMsg::PlayLevelChange(const QualifyingSmallLevel* formerSmallLv,
                                                   const QualifyingSmallLevel* curLv) {
  // Cleared before the clip starts, since a value left from an earlier change would end the wait
  // at once.
  tag_aniOver = false;
  // The fall is tested first. A fall within the same tier would otherwise pass the next test and
  // play as a rise.
  if (curLv->selfLevelPoint < formerSmallLv->selfLevelPoint) {
    ani.Play("LvDown");
    Sound().PlayQualifyingLvDown(true);
  } else if (curLv->fatherLevel == formerSmallLv->fatherLevel) {
    ani.Play("SmallLvUp");
    Sound().PlayQualifyingSmallLvUp(true);
  } else {
    ani.Play("BigLvUp");
    Sound().PlayQualifyingBigLvUp(true);
  }
  while (!tag_aniOver) co_await NextFixedStep();
}

void QualifyingSettlementLevelMsg::PlayAniOver() {
  tag_aniOver = true;
  StopSounds();
}

// Static, so that the settlement can also silence these sounds when it resets for a new life.
void QualifyingSettlementLevelMsg::StopSounds() {
  Sound().PlayQualifyingBigLvUp(false);
  Sound().PlayQualifyingSmallLvUp(false);
  Sound().PlayQualifyingLvDown(false);
  Sound().PlayQualifyingLvSlider(false);
}

void QualifyingSettlementLevelMsg::Finish() {
  tag_countOver = true;
  CheckAchievements();
  Hints().ShowHintText();
}

// The player may leave during the count, which then ends, but the tier reached still counts.
void QualifyingSettlementLevelMsg::Leave(const ui::Action& leave) {
  // After a full count Finish has already done this.
  if (!tag_countOver) CheckAchievements();
  leave();
}

void QualifyingSettlementLevelMsg::CheckAchievements() {
  AchievementController& achievements = AchievementController::Instance();
  const Qualifying_BigLevel reached = Ranked().curLv->tier();
  achievements.QualiyingHuangjin(reached);
  achievements.QualiyingBojin(reached);
  achievements.QualiyingZuanshi(reached);
  achievements.QualiyingXingyao(reached);
  achievements.QualiyingWangzhe(reached);
}

}  // namespace qianfan
