/*
 * Settles a ranked life in points and talent points. SubIntegralOnStarting takes a deposit when
 * the match begins. SetMsg then fixes the final order, lets ManageIntegral return the deposit and
 * apply the real result, fills the rows and saves the grade. AwardTalentPoints must follow SetMsg,
 * since it reads the place from result_. An ad or a share can pay the talent points a second time,
 * and levelMsg shows the change of grade last.
 */
#include "online/match/qualifying_settlement_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/registry/game_data_controller.h"
#include "core/settlement/game_over_ui_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "platform/ads/ad_manager.h"
#include "platform/share/share_controller.h"

namespace qianfan {
namespace {

constexpr int kLastPlace = 8;
constexpr int kAdDoublingsADay = 4;

constexpr std::array<WinnerBonus, 3> kWinnerBonuses{{
    {10, 5, "tx_code_QualifyingCaiShenZhuanShi"},
    {5, 3, "tx_code_QualifyingFuJiaYiFang"},
    {2, 2, "tx_code_QualifyingCaiYunHengTong"},
}};

// A place without a row is logged and gets a record that holds only its number.
QualifyingRankingData RankingOf(int place) {
  if (const auto* row = Registry().dicQualifyingRankingData.Find(place)) return *row;
  LogError(Format("the ranked place {0} has no row", place));
  return {.rankNum = place};
}

// The list must already be in its final order, since the first two entries are taken as winner and
// runner-up. A runner-up with nothing gives no bonus, which also avoids dividing by zero. The
// division drops the remainder: 19,999 against 10,000 counts as 1, too little for any row. The
// rows run from the highest multiple down, so the first that fits is the best.
const WinnerBonus* BonusOf(const std::vector<QualifyingMsgPerson>& order) {
  if (!order[0].tag_isPlayer || order[1].asset <= 0) return nullptr;
  const Money times = order[0].asset / order[1].asset;
  const auto bonus = std::ranges::find_if(kWinnerBonuses, [times](const auto& row) { return times >= row.times; });
  return bonus == kWinnerBonuses.end() ? nullptr : &*bonus;
}

}  // namespace

QualifyingSettlementController::QualifyingSettlementController(Node* parent)
    : Screen(parent, "RankedSettlement"), levelMsg(this, [] { Registry().m_GameOverUIController->BackToTitle(); }) {}

void QualifyingSettlementController::OnCreate() {
  objBtnDoubleAd.SetAction(Click([] { Ads().ShowAdOnDoubleScienceTree_Qualifying(); }));
  objBtnDoubleShare.SetAction(Click([] { Sharing().Share_DoubleReward_Qualifying(); }));
  objBtnNormalShare.SetAction(Click([] { Sharing().Share_WithoutDoubleReward_Qualifying(); }));
  btnRecord.SetAction(Click([] { Registry().m_GameOverUIController->Show(); }));
  Ads().Connect(AdKind::kDoubleRankedTalentPoints, [this] { ShareOrAdReward(); });
  Sharing().targets.qualifying = {.beforeShare = [this] { BeforeShare(); },
                                  .afterShare = [this] { AfterShare(); },
                                  .withReward = [this] { ShareOrAdReward(); }};
}

void QualifyingSettlementController::SubIntegralOnStarting() {
  QualifyingController& ranked = Ranked();
  subIntegral = RankingOf(kLastPlace).ChangeIn(ranked.curLv->tier());
  if (!ranked.curLv->IsWangzhe()) {
    // The larger of two negative numbers is the smaller loss, so the deposit cannot take the
    // player below the tier's lowest point. With 205 points, a floor of 200 and a change of -20,
    // only -5 is taken.
    subIntegral = std::max(subIntegral, ranked.curLv->fatherLevel->lowestPoint - ranked.curIntegral);
  }
  ranked.curIntegral += subIntegral;
  // Only the points are written, and the grade is left alone. ManageIntegral later needs curLv to
  // be the grade held before the match.
  Profile().m_CurQualifyingMsg.curIntegral = ranked.curIntegral;
  SaveProfile();
}

// The order of steps matters. The ranking has to be final before ManageIntegral reads it, and the
// grade is updated last because that moves curLv, by which the points are worked out.
void QualifyingSettlementController::SetMsg() {
  QualifyingController& ranked = Ranked();
  QualifyingMsgController& match = ranked.m_QualifyingMsgController;
  Show();
  if (tag_PlayFullGame || tag_testIgnorePlayFullGame) {
    match.OrderAndShow();
  } else {
    match.OrderAndShowNoFullGame();
  }
  ManageIntegral();
  txTotal.SetText(N0(match.GetPlayerPerson().asset));
  rows.Clear();
  for (const auto& person : match.GetMsgPersons()) rows.Add(person, ranked.curIntegral - result_.formerIntegral);
  result_.tag_nextLv = ranked.UpdateLocalQualifyingMsg();
}

// Protection and the floor are those of the tier that was held before the match.
void QualifyingSettlementController::ManageIntegral() {
  QualifyingController& ranked = Ranked();
  QualifyingMsgController& match = ranked.m_QualifyingMsgController;
  int& points = ranked.curIntegral;
  // Subtracting the negative deposit gives it back: 200 - (-5) is 205. The exchange clears it, so
  // a second call returns nothing more. This comes before formerIntegral is taken, which must be
  // the count from before the match.
  points -= std::exchange(subIntegral, 0);
  result_ = {.formerSmallLv = ranked.curLv,
             .formerIntegral = points,
             .curRank = RankingOf(match.GetPlayerPerson().rankNum),
             .bonus = BonusOf(match.GetMsgPersons())};
  if (tag_testAddLvPoint) {
    points += testAddLvPointCount;
    return;
  }
  points += result_.curRank.ChangeIn(ranked.curLv->tier());
  if (result_.bonus) points += result_.bonus->points;

  const int floor = ranked.curLv->fatherLevel->lowestPoint;
  if (ranked.curLv->IsWangzhe() || points > floor) return;
  // From 205 points with a floor of 200, a change of -20 would give 185. The points are set to
  // 200, and the 5 really lost are recorded for the level message.
  points = floor;
  result_.ActBigLvProtect(result_.formerIntegral - floor);
}

void QualifyingSettlementController::AwardTalentPoints(int lifePoints) {
  // A rate of 1.5 turns 20 life points into 30.
  const int reward = RoundToInt(result_.curRank.talentPointRewardRate * static_cast<float>(lifePoints));
  Profile().sciencePoint += reward;
  WriteTalentPointReward(reward);
  ShowBtn();
}

void QualifyingSettlementController::WriteTalentPointReward(int count) {
  defaultTalentPoint = count;
  txTalentPoint.SetText(ToText(count));
}

// defaultTalentPoint keeps the single reward, so 30 is shown as 60 while ShareOrAdReward adds only
// the second 30 to the profile.
void QualifyingSettlementController::WriteDoubleTalentPointReward() {
  txTalentPoint.SetText(ToText(2 * defaultTalentPoint));
}

void QualifyingSettlementController::ShowBtn() {
  // There is nothing to double when the reward is zero. Either the ad button or the plain share
  // button is shown, not both.
  const bool mayDouble = defaultTalentPoint > 0 && Profile().doublePointTimes_AD < kAdDoublingsADay;
  buttons.Show();
  objBtnDoubleAd.SetActive(mayDouble);
  objBtnNormalShare.SetActive(!mayDouble);
}

void QualifyingSettlementController::AfterShareOrAd() {
  objBtnDoubleAd.Hide();
  objBtnDoubleShare.Hide();
  objBtnNormalShare.Show();
}

void QualifyingSettlementController::ShareOrAdReward() {
  AfterShareOrAd();
  WriteDoubleTalentPointReward();
  Profile().sciencePoint += defaultTalentPoint;
  ++Profile().doublePointTimes;
  SaveProfile();
  Sound().PlayEventGoodSound();
}

void QualifyingSettlementController::BeforeShare() { buttons.Hide(); }

void QualifyingSettlementController::AfterShare() { buttons.Show(); }

void QualifyingSettlementController::ShowLevelMsg() {
  buttons.Hide();
  levelMsg.SetMsg(result_);
}

void QualifyingSettlementController::ResetData() {
  Ranked().m_QualifyingMsgController.HidePerson();
  QualifyingSettlementLevelMsg::StopSounds();
  // The next life counts as left early until the flag is set again.
  tag_PlayFullGame = false;
  levelMsg.Hide();
  Hide();
}

}  // namespace qianfan
