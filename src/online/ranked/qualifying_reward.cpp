/*
 * Carries a player from an earlier season into the one this build runs: it finds the starting
 * grade, pays the reward and shows both in two tables. CheckSeasonReward has to run first, since
 * it keeps the old season number that the later texts and rewards use. Inherit plays the change of
 * grade and picks targetLv halfway through; the OK button that appears at its end leads to Ok_Lv.
 * That method writes the new season and the reward into the profile, then has the controller work
 * out the grade again and save.
 */
#include "online/ranked/qualifying_reward.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {
namespace {

constexpr float kLvChangeSeconds = 1.2f;
constexpr int kSeasonTalentPoints = 1000;

// For the upper tiers, at the end of each of the first seasons.
struct SeasonHeirloom {
  int treasureId;
  const char* wordsKey;
};

// Indexed by the old season minus one: the end of season 2 pays heirloom 1005. A season beyond the
// last entry pays talent points instead.
constexpr std::array<SeasonHeirloom, 3> kSeasonHeirlooms{{
    {1004, "tx_code_QualifyingRewardSeasonS1"},
    {1005, "tx_code_QualifyingRewardSeasonS2"},
    {1006, "tx_code_QualifyingRewardSeasonS3"},
}};

// The top tier has five rows, by the points above its floor.
int RewardRowOf(const QualifyingController& ranked) {
  // The search finds the first band end that is not below the points, so an end belongs to its own
  // band: 10 points give row 1025, 11 give 1026, and 101 pass the last end and give 1029.
  constexpr int kFirstWangzheRow = 1025;
  constexpr std::array kBandEnds{10, 20, 50, 100};
  if (!ranked.curLv->IsWangzhe()) return ranked.curLv->ID;
  const int points = ranked.curIntegral - ranked.curLv->fatherLevel->lowestPoint;
  return kFirstWangzheRow + static_cast<int>(std::ranges::lower_bound(kBandEnds, points) - kBandEnds.begin());
}

// This must run while the controller still holds the old season's points. A missing row or grade
// falls back to the first grade loaded, so the result can be dereferenced as long as the grade
// list is not empty.
const QualifyingSmallLevel* InheritedGrade() {
  const int id = RewardRowOf(Ranked());
  const QualifyingRewardData* const row = Registry().dicQualifyingRewardData.Find(id);
  if (const auto* level = row ? Registry().dicSmallLevel.Find(row->targetLvID) : nullptr) return level;
  LogError(Format("the season reward {0} is missing or names no grade", id));
  return Registry().listSmallLevel.front();
}

std::string GetWangzheMedalWord() {
  return "tx_code_QualifyingRewardWangzheMedal_" + ToText(Profile().wangzheMedalTime);
}

std::string GetWangzheMedalName() {
  return "tx_code_QualifyingRewardWangzheMedalName" + ToText(Profile().wangzheMedalTime);
}

}  // namespace

QualifyingReward::QualifyingReward(Node* parent) : Node(parent, "QualifyingReward") {
  ani.Define("QualifyingReward_LvChange", kLvChangeSeconds, [this] { LvChangeOver(); });
}

// The old season is copied here because BeginNewSeason overwrites it in the profile. With target
// season 4, a profile at 3 is due an ordinary change, one at 2 has also skipped a season, and one
// at 4 is due nothing.
bool QualifyingReward::CheckSeasonReward() {
  formerSeason = Profile().curSeason;
  tag_acrossMulVersion = formerSeason < Ranked().targetSeason - 1;
  return formerSeason < Ranked().targetSeason;
}

void QualifyingReward::ShowTable_Lv() {
  imgLvLogo.SetSprite(QualifyingController::GetSeasonLogo(formerSeason));
  txLvTitle.SetText(Tr("tx_code_QualifyingRewardLvTabTitle"));
  txLvPreWord.SetText(Tr("tx_code_QualifyingRewardLvPreWord1", formerSeason));
  ShowGrade(*Ranked().curLv, Ranked().PointsInGrade());
  btnInherit.Show();
  btnLvOk.Hide();
  levelTable.Show();
}

void QualifyingReward::ShowGrade(const QualifyingSmallLevel& level, int points) {
  grade.Set(level);
  // The top tier has no further grades to name, so the points take the place of the name.
  if (level.IsWangzhe()) grade.txLvName.SetText(Tr("tx_code_QualifyingRewardWangzhePoint", points));
}

// The button is hidden so that the change cannot be started twice, and closing is locked until
// LvChangeOver. After 0.6 of the 1.2 seconds LvChangeMid swaps the grade on show.
void QualifyingReward::Inherit() {
  btnInherit.Hide();
  levelTable.close_Btn.SetInteractable(false);
  ani.Play("QualifyingReward_LvChange");
  Sound().PlayQualifyingRewardLvDown(true);
  levelTable.After(kLvChangeSeconds / 2, [this] { LvChangeMid(); });
}

void QualifyingReward::LvChangeMid() {
  targetLv = InheritedGrade();
  ShowGrade(*targetLv, 0);
}

void QualifyingReward::LvChangeOver() {
  txLvPreWord.SetText(Tr("tx_code_QualifyingRewardLvPreWord2", Ranked().targetSeason));
  imgLvLogo.SetSprite(QualifyingController::GetSeasonLogo(Ranked().targetSeason));
  btnLvOk.Show();
  levelTable.close_Btn.SetInteractable(true);
  Sound().PlayQualifyingRewardLvDown(false);
}

void QualifyingReward::Ok_Lv() {
  // The reward depends on the tier in which the old season ended, so it is read before
  // UpdateLocalQualifyingMsg saves the new grade.
  const Qualifying_BigLevel formerTier = Profile().m_CurQualifyingMsg.bigLv;
  tag_isWangzhe = formerTier == Qualifying_BigLevel::Wangzhe;
  levelTable.Hide();
  BeginNewSeason();

  // The lower bound matters as much as the upper one: season 0 would index before the start of the
  // table.
  const bool hasOwnRewards = !tag_acrossMulVersion && formerSeason >= 1 && formerSeason <= std::ssize(kSeasonHeirlooms);
  if (!hasOwnRewards) {
    GetTalentPointReward(acrossMulVersionTalentPointReward);
  } else if (formerTier < Qualifying_BigLevel::Bojin) {
    GetTalentPointReward(kSeasonTalentPoints);
  } else {
    const SeasonHeirloom& heirloom = kSeasonHeirlooms[formerSeason - 1];
    GetHeirloomReward(heirloom.treasureId, heirloom.wordsKey);
  }
  Ranked().UpdateLocalQualifyingMsg();
  Ranked().CheckShowWangzheMedal();
}

// It saves nothing, so that the new season and its reward reach the disk together: a crash neither repeats the reward
// nor loses it.
void QualifyingReward::BeginNewSeason() {
  QualifyingController& ranked = Ranked();
  LocalSelfJsonData& profile = Profile();
  // The count cannot pass the number of finished seasons: with target season 3 it stops at 2.
  // Ok_Lv must have set tag_isWangzhe by now.
  if (tag_isWangzhe) profile.wangzheMedalTime = std::min(profile.wangzheMedalTime + 1, ranked.targetSeason - 1);
  ranked.curIntegral = targetLv->selfLevelPoint;
  profile.m_CurQualifyingMsg.curIntegral = ranked.curIntegral;
  profile.curSeason = ranked.targetSeason;
}

void QualifyingReward::GetTalentPointReward(int count) {
  Profile().sciencePoint += count;
  ShowRewardTable(Tr("tx_code_QualifyingRewardAppreciate", formerSeason), "talent_point", "",
                  Tr("tx_code_QualifyingRewardTalentPoint", count));
}

void QualifyingReward::GetHeirloomReward(int TreasureID, const char* wordsKey) {
  const HeirloomTreasureData* const treasure = Registry().m_HeirloomTreasureData.Find(TreasureID);
  if (!treasure) {
    LogError(Format("不存在ID为{0}的传家宝", TreasureID));
    // Going straight on as if the table had been closed still shows a medal that is due.
    return Ok_Reward();
  }
  GrantHeirloom(*treasure);
  ShowRewardTable(Tr("tx_code_QualifyingRewardAppreciate", formerSeason), HeirloomIcon(*treasure), "",
                  Tr(wordsKey, treasure->name));
}

void QualifyingReward::GetWangzheMedalReward() {
  const std::string medal = QualifyingController::GetWanzheMedal();
  if (medal.empty()) return;
  ShowRewardTable(Tr(GetWangzheMedalWord()), medal, Tr(GetWangzheMedalName()),
                  Tr("tx_code_QualifyingRewardWangzheEncourage"));
}

void QualifyingReward::ShowRewardTable(std::string leadIn, std::string picture, std::string name, std::string closing) {
  imgRewardLogo.SetSprite(QualifyingController::GetSeasonLogo(Ranked().targetSeason));
  txRewardTitle.SetText(Tr("tx_code_QualifyingRewardTabTitle"));
  txRewardPreWord.SetText(std::move(leadIn));
  imgReward.SetSprite(std::move(picture));
  txRewardName.SetText(std::move(name));
  txContent.SetText(std::move(closing));
  rewardTable.Show();
}

void QualifyingReward::Ok_Reward() {
  rewardTable.Hide();
  // The flag is cleared as it is read. The medal uses the same table, so its own OK ends here
  // instead of showing it again.
  if (std::exchange(tag_isWangzhe, false)) GetWangzheMedalReward();
}

}  // namespace qianfan
