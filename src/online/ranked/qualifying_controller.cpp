/*
 * Holds the player's ranked grade and points and leads into the ranked mode. Init links the grade
 * and income tables, loads the saved standing and corrects it through UpdateLocalQualifyingMsg,
 * which later also records each change. ShowSelectTab guards the entrance, and InitMsg and
 * NextYear pass a running life on to the match panel. curLv and curIntegral are shared with the
 * match and settlement screens, which read and change them through Ranked().
 */
#include "online/ranked/qualifying_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/hints/main_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/log.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/match/qualifying_settlement_controller.h"
#include "online/match/ranked_frame.h"
#include "online/ranked/qualifying_reward.h"
#include "online/ranked/ranked_tab.h"
#include "platform/share/share_controller.h"

namespace qianfan {
namespace {

// The list must run from the lowest grade to the highest, as neighbours in it become each other's
// formerLv and nextLv. The lowest has no formerLv.
void RelateSmallLv() {
  QualifyingSmallLevel* below = nullptr;
  for (QualifyingSmallLevel* grade : Registry().listSmallLevel) {
    grade->formerLv = below;
    if (below) below->nextLv = grade;
    below = grade;
  }
}

void RelateIncomeRates() {
  const auto& rates = Registry().dicQualifyingRivalIncomeRateData;
  for (auto& [id, character] : Registry().dicRivalCharacter) {
    // The characters keep pointers into the rates table, so its entries must stay in place. A
    // missing entry is logged and stays null, and a rival's fortune then stands still in the years
    // that would use it.
    character.rushIncomeData = rates.Find(character.rushIncomeID);
    character.keepIncomeData = rates.Find(character.keepIncomeID);
    if (!character.rushIncomeData || !character.keepIncomeData) LogError(Format("rival {0} has no income rates", id));
  }
}

// One that the table lacks counts as the lowest, until the points put it right.
const QualifyingSmallLevel* SavedGrade() {
  const CurQualifyingMsg& saved = Profile().m_CurQualifyingMsg;
  const QualifyingBigLevel* const tier = Registry().dicQualifyingBigLevel.Find(saved.bigLv);
  const QualifyingSmallLevel* const grade = tier ? tier->GetSamllLv(saved.smallLv) : nullptr;
  return grade ? grade : Registry().listSmallLevel.front();
}

std::string NumberedPicture(const std::string& prefix, int number, int last) {
  // A number outside the range gives an empty name. With a last number of 3, 2 gives the prefix
  // followed by 2, while 0 and 4 give nothing.
  return number >= 1 && number <= last ? prefix + ToText(number) : "";
}

std::string SavedGradeReport() {
  return Format("{0} season {1}", ToJson(Profile().m_CurQualifyingMsg), Profile().curSeason);
}

}  // namespace

QualifyingController& Ranked() { return *Registry().m_QualifyingController; }

QualifyingController::QualifyingController(Node* parent, ui::Button& rankedButton, Node& gameScreen)
    : Component(parent, "QualifyingController"),
      targetSeason(TheHost().settings.Int("targetSeason")),
      m_QualifyingMsgController(Create<QualifyingMsgController>()),
      m_QualifyingSettlementController(Create<QualifyingSettlementController>()),
      frame(gameScreen.Create<RankedFrame>()),
      m_QualifyingReward(Create<QualifyingReward>()),
      tab_(Create<RankedTab>()),
      objLock(rankedButton.Create<Node>("objRankedLock")),
      imgKing(rankedButton.Create<ui::Image>("imgKing")),
      imgMedal(rankedButton.Create<ui::Image>("imgMedal")) {
  rankedButton.SetAction([this] { ShowSelectTab(); });
}

void QualifyingController::OnCreate() {
  // The grade is looked up when the picture is asked for, so a share after a promotion gets the
  // new one.
  Sharing().targets.tierPicture = [this] { return curLv->sharePicName; };
}

void QualifyingController::Init() {
  // SavedGrade falls back on the first grade, so an empty list has to be caught before it.
  if (Registry().listSmallLevel.empty()) return LogError("there are no ranked grades");
  CheckUnlockQualifying();
  // The links must exist before UpdateLocalQualifyingMsg below, which reads nextLv.
  RelateSmallLv();
  curIntegral = Profile().m_CurQualifyingMsg.curIntegral;
  curLv = SavedGrade();
  UpdateLocalQualifyingMsg();
  RelateIncomeRates();
  CheckShowWangzheMedal();
  // Comes last, so that the test season replaces the one from the settings.
  if (tag_testRewardSeason) targetSeason = testSeasonNum;
}

void QualifyingController::CheckUnlockQualifying() {
  const bool reached = Registry().familyLevel >= unlockQualifyingLv;
  objLock.SetActive(!reached && !Profile().tag_unlockQualifying && !tag_testQualifying);
  // Once the unlock is saved, later starts return here, and the good news is told only once.
  if (Profile().tag_unlockQualifying) return;
  if (reached) MenuHints().TellGood(Tr("tx_code_unlockQualifying"));
  Profile().tag_unlockQualifying = reached;
  SaveProfile();
}

// A player who has been king wears the crown on the button, with a medal for each time.
void QualifyingController::CheckShowWangzheMedal() {
  const std::string medal = GetWanzheMedal();
  imgKing.SetSprite(medal.empty() ? "" : "qualifying_tier_wangzhe");
  imgMedal.SetSprite(medal);
}

void QualifyingController::ShowSelectTab() {
  // Without a grade, as when Init found no tables, the button does nothing.
  if (!curLv || !Registry().m_GameStrartController->CheckName()) return;
  Sound().PlayOnClickButtonSound();
  if (Registry().familyLevel < unlockQualifyingLv && !tag_testQualifying) {
    return MenuHints().TellBad(Tr("tx_code_unlockQualifyingLimit"));
  }
  const bool firstVisit = !Profile().tag_FirstTimeInQuailifying;
  if (firstVisit) {
    Profile().tag_FirstTimeInQuailifying = true;
    // A first visit joins the current season and skips the reward check, as there is no earlier
    // season to pay for. On later visits a reward that is due opens its table in place of the tab.
    Profile().curSeason = targetSeason;
    SaveProfile();
  } else if (m_QualifyingReward.CheckSeasonReward()) {
    return m_QualifyingReward.ShowTable_Lv();
  }
  tab_.Show();
  if (firstVisit) tab_.ShowExplanation();
}

void QualifyingController::InitMsg() {
  m_QualifyingMsgController.Show();
  m_QualifyingMsgController.Init();
}

void QualifyingController::NextYear() { m_QualifyingMsgController.QualifyingNextYear(); }

// Derives the grade from the points, then saves both. It returns true only when the grade moved up
// by exactly one. At the top nextUp is null, which curLv cannot equal, so the answer is false.
bool QualifyingController::UpdateLocalQualifyingMsg() {
  // Must be read before curLv moves, or the comparison at the end would be with the grade above
  // the new one.
  const QualifyingSmallLevel* const nextUp = curLv->nextLv;
  const auto* reached = LastReached(Registry().listSmallLevel, curIntegral, &QualifyingSmallLevel::selfLevelPoint);
  // If the points reach no grade at all, the present one is kept, and the next line lifts negative
  // points to zero.
  if (reached) curLv = *reached;
  curIntegral = std::max(curIntegral, 0);
  Profile().m_CurQualifyingMsg = {curLv->tier(), curLv->smallLevel, curIntegral};
  SaveProfile();
  return curLv == nextUp;
}

std::string QualifyingController::GetSeasonLogo(int num) { return NumberedPicture("qualifying_season_", num, 4); }

std::string QualifyingController::GetWanzheMedal() {
  return NumberedPicture("qualifying_medal_", Profile().wangzheMedalTime, 3);
}

void QualifyingController::ShowQualifyingLvInMain() { MenuHints().TellGood(SavedGradeReport()); }

void QualifyingController::ShowQualifyingLvInGame() { Hints().TellGood(SavedGradeReport()); }

std::string QualifyingController::IgnoreRunFullGame() {
  // The settlement reads this flag in SetMsg and, while it is set, ranks a life that ended early
  // by its fortune. The returned text names the state of the limit, which is off when the flag is
  // on.
  bool& ignored = m_QualifyingSettlementController.tag_testIgnorePlayFullGame;
  ignored = !ignored;
  return ignored ? "跑完全局限制关" : "跑完全局限制开";
}

void QualifyingController::Test_BackToTargetSeason(int num) {
  Profile().curSeason = num;
  // Leaves at most one medal for each season before the chosen one: going back to season 3 keeps
  // no more than 2.
  Profile().wangzheMedalTime = std::min(Profile().wangzheMedalTime, num - 1);
  SaveProfile();
  CheckShowWangzheMedal();
}

void QualifyingController::Test_ToTargetLv(int integral) {
  curIntegral = std::max(integral, 0);
  // Only the points are set here. The grade follows from them, and both are saved.
  UpdateLocalQualifyingMsg();
}

}  // namespace qianfan
