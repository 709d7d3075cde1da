/*
 * Settles a finished life: it updates the profile and the ranking, builds the record and a closing
 * remark, shows them and reports the score. SetGameoverMsg picks the ranked or the normal way, and
 * both go through CommonGameover, which fills recordList and evaluation before the record appears.
 * A normal life types them out in a task that two quick taps cut short, while a ranked one shows
 * them in full at once. Both end in Finish, and curRecordNum and tag_ShowAllRecordFinished must be
 * put back before the next settlement.
 */
#include "core/settlement/game_over_ui_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/life_tables.h"
#include "core/settlement/ranklist.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/match/qualifying_settlement_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/score_report.h"
#include "platform/share/share_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

bool IsRankedLife() { return Registry().m_UIController->mode == LifeMode::kRanked; }

// Sets the flag once the total reaches the player's own threshold. Nothing here clears it, so a
// poorer life later keeps the unlock.
void CheckUnlockRollIdentity() {
  if (ThePlayer().GetTotalMoney() < ThePlayer().unlockRollIdentityMoney) return;
  Profile().tag_unlockRollIdentity = true;
  SaveProfile();
}

// A running mean that never becomes negative.
void UpdateAverage(LocalSelfJsonData& profile, Money total) {
  // allRound already counts this life, so it serves as the divisor; max keeps that from being
  // zero.
  const int lives = std::max(profile.allRound, 1);
  // A negative mean is replaced by an estimate from the best total before this life is mixed in.
  if (profile.retireMoneyAvg < 0) profile.retireMoneyAvg = profile.historicHighMoney / lives;
  // With a mean of 1,000,000, a total of 2,000,000 and allRound at 5, the mean moves by 1,000,000
  // / 5 to 1,200,000.
  const Money difference = RoundToLong(static_cast<double>(total) - static_cast<double>(profile.retireMoneyAvg));
  const Money average = SatAdd(profile.retireMoneyAvg, difference / lives);
  if (average >= 0) profile.retireMoneyAvg = average;
}

// Lives of 100,000,000 and more are counted by their achievement. The fame counters' stored names run backwards.
void AddFamilyData(LocalSelfJsonData& profile, Money total, int reputation) {
  // Each range excludes its upper end, so exactly 10,000,000 raises multimillionaireTime alone,
  // and a total below 1,000,000 raises neither.
  if (total >= 10'000'000 && total < 100'000'000) ++profile.multimillionaireTime;
  if (total >= 1'000'000 && total < 10'000'000) ++profile.millionaireTime;

  // The highest bound is tested first, so a reputation of 500 raises littleFameTime alone; zero
  // and below count nowhere.
  if (reputation >= 1'000) {
    ++profile.unknownTime;
  } else if (reputation >= 500) {
    ++profile.littleFameTime;
  } else if (reputation >= 60) {
    ++profile.wellKnownTime;
  } else if (reputation >= 1) {
    ++profile.LegendsTime;
  }
}

void CheckLifeAchievements(const Player& player, Money total) {
  AchievementController& achievements = Achievements();
  achievements.OneMillion(total);
  achievements.Renowned(player.reputation);
  achievements.Infamy(player.reputation);
  achievements.FamousFamily(total);
  achievements.DieAlone(player.marriredTime, total);
  achievements.SingleNoble(player.marriredTime, total);
  achievements.Disloyal(player.marriredTime);
  achievements.StarWithNothing(player.tag_starWithNothing, total);
  achievements.GetChildWhenOld(player.tag_GetChildWhenOld);
  achievements.PoorFamilyBestChild(player.tag_childOwnHundredMillion, player.tag_aheadRich);
}

// The bag and the company do not count here.
void RanklistBuddingSort() {
  Player& player = ThePlayer();
  EnterRanklist(Profile().name, SatAdd(SatAdd(player.money, player.GetTotalIndustryMoney()), player.totalPackMoney));
}

// How many of the thresholds lie up to the last one that is reached.
template <class T>
std::ptrdiff_t LevelOf(const std::vector<T>& thresholds, T value) {
  // With thresholds 0, 100 and 500, a value of 150 reaches the second, so the level is 2. Level 0
  // means that none is reached.
  const T* reached = LastReached(thresholds, value);
  return reached ? reached - thresholds.data() + 1 : 0;
}

// A code without a remark is logged and gives an empty text, so the settlement still runs to its
// end.
std::string GetRemark() {
  const std::string code = GameOverUIController::GetRemarkCode();
  if (const std::string* remark = Registry().Remark_Content_Datas.Find(code)) return *remark;
  LogError("there is no remark for the code " + code);
  return "";
}

// A ranked life is settled at once, so its report gives the heart beat and the province look-up time to work.
void ReportScore() {
  constexpr float kRankedDelay = 2;
  SendMsgToServer(Profile().name, Registry().year, ThePlayer().gameOverMoney, Profile().m_CurQualifyingMsg.curIntegral,
                  IsRankedLife() ? kRankedDelay : 0);
}

}  // namespace

void GameOverUIController::OnCreate() {
  Ok_Button.SetWeighty();
  Share_Button.SetAction(Click([] { Sharing().Share_Over(); }));
  Sharing().targets.gameover.beforeShare = [this] { BeforeShare(); };
  Sharing().targets.gameover.afterShare = [this] { AfterShare(); };
}

void GameOverUIController::SetGameoverMsg() {
  CheckHeartAndGetProvince();
  IsRankedLife() ? QualifyingGameover() : NormalGameover();
}

// The ranked settlement is shown instead, and this screen waits behind one of its buttons.
void GameOverUIController::QualifyingGameover() {
  Ranked().m_QualifyingSettlementController.SetMsg();
  CommonGameover();
  ShowAllRecord();
}

void GameOverUIController::NormalGameover() {
  Show();
  CommonGameover();
  // The task reads recordList and evaluation, so it starts only after CommonGameover has filled
  // them.
  typing_ = StartTask(TypeRecord());
  Prefs().SetInt("IsFirst_Gameover", 1);
  Prefs().Save();
}

void GameOverUIController::CommonGameover() {
  Player& player = ThePlayer();
  player.RecordByTotalMoney();
  CheckUnlockRollIdentity();
  Ok_Button.Hide();
  objBackToQualifying.Hide();
  Share_Button.Hide();
  tapArea.Show();
  record_UI.SetRichText("");
  evaluation_UI.SetText("");
  UpdateLocalSelfData();
  RanklistBuddingSort();
  txTotal.SetText(N0(player.GetTotalMoney()));
  recordList = player.m_RecordList;
  recordList.push_back(Tr("tx_code_gameOverLine01", Registry().year, N0(player.GetTotalMoney())));
  recordList.push_back(Tr("tx_code_gameOverLine02", N0(player.totalMoneyMax)));
  evaluation = GetRemark();
}

void GameOverUIController::UpdateLocalSelfData() {
  Player& player = ThePlayer();
  LocalSelfJsonData& profile = Profile();
  const Money total = player.GetTotalMoney();
  // The best total is raised first, since UpdateAverage may start from it, and allRound is raised
  // before it is used as the divisor.
  profile.historicHighMoney = std::max(profile.historicHighMoney, player.totalMoneyMax);
  ++profile.allRound;
  UpdateAverage(profile, total);
  AwardTalentPoints();
  AddFamilyData(profile, total, player.reputation);
  SaveProfile();
  CheckLifeAchievements(player, total);
}

void GameOverUIController::AwardTalentPoints() {
  const int points = GetSciencePoint();
  // A ranked life hands its points to the ranked settlement; the profile's sciencePoint is left
  // alone here.
  if (IsRankedLife()) return Ranked().m_QualifyingSettlementController.AwardTalentPoints(points);
  Profile().sciencePoint += points;
  if (points != 0) Hints().ShowScienceTreeInformEventHint(ToText(points), true);
}

int GameOverUIController::GetSciencePoint() {
  const auto* row =
      LastReached(Registry().ScienceTree_Point_Datas, ThePlayer().GetTotalMoney(), &ScienceTreePoint::judgeValue);
  // A row of 10 points at a rate of 1.2 gives 12; a total below the first row gives 0.
  return row ? RoundToInt(ThePlayer().rateForSciencePoint * row->point) : 0;
}

std::string GameOverUIController::GetRemarkCode() {
  const GameDataController& registry = Registry();
  // Levels 3, 2 and 4 for money, health and reputation give the code 324, so this order must match
  // the keys of Remark_Content_Datas.
  return Format("{0}{1}{2}", LevelOf(registry.Remark_TotalMoney_Datas, ThePlayer().GetTotalMoney()),
                LevelOf(registry.Remark_Health_Datas, ThePlayer().health),
                LevelOf(registry.Remark_Reputation_Datas, ThePlayer().reputation));
}

Task GameOverUIController::TypeRecord() {
  co_await Wait(1);
  while (curRecordNum + 1 < std::ssize(recordList)) {
    ShowNextLine();
    Sound().PlayTextShowSound();
    co_await Wait(letterLinePause);
  }
  co_await Wait(letterPause);
  for (const std::string& character : Characters(evaluation)) {
    evaluation_UI.Append(character);
    Sound().PlayTextShowSound();
    co_await Wait(letterPause);
  }
  Finish();
}

void GameOverUIController::ShowNextLine() {
  ++curRecordNum;
  // The break goes before each line but the first, so none trails the text.
  record_UI.Append((curRecordNum > 0 ? "\n" : "") + recordList[curRecordNum]);
}

void GameOverUIController::OnTap() {
  const double now = scene().time();
  // exchange stores this tap and returns the one before: taps at 5.0 and 5.2 lie 0.2 apart, under
  // the interval of 0.3, and skip the typing.
  if (now - std::exchange(lastTapTime_, now) < interval) ShowAllRecord();
}

void GameOverUIController::ShowAllRecord() {
  // Without this guard a second call would run Finish again and report the score twice.
  if (tag_ShowAllRecordFinished) return;
  // The task must end first, or it would go on adding characters behind the full evaluation and
  // call Finish itself.
  StopTask(typing_);
  while (curRecordNum + 1 < std::ssize(recordList)) ShowNextLine();
  evaluation_UI.SetText(evaluation);
  Finish();
}

void GameOverUIController::Finish() {
  tag_ShowAllRecordFinished = true;
  tapArea.Hide();
  ShowButtons();
  Hints().ShowHintText();
  ReportScore();
}

void GameOverUIController::ShowButtons() {
  Share_Button.Show();
  Ok_Button.SetActive(!IsRankedLife());
  objBackToQualifying.SetActive(IsRankedLife());
}

void GameOverUIController::BeforeShare() {
  SetLook("share");
  Share_Button.Hide();
  Ok_Button.Hide();
  objBackToQualifying.Hide();
}

void GameOverUIController::AfterShare() {
  SetLook("");
  ShowButtons();
}

}  // namespace qianfan
