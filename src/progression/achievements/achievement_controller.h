#pragma once

#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

enum class LeagueType;
enum class OnHookCheckPoint_Type;
enum class Qualifying_BigLevel;

// One check for each achievement, called at the moment at which it may have been earned. A check that succeeds counts
// it in the profile, saves, and queues its message; showing the queue is up to the caller.
class AchievementController {
 public:
  static AchievementController& Instance();

  // Of the two achievements that count attempts over all lives.
  static constexpr int kAttemptsNeeded = 2'000;
  static constexpr Money kFamousFamilyWealth = 100'000'000'000;

  // How many of the wall's achievements are unlocked.
  int GetAchievementCount() const;

  // In the course of a life. The first three read the counters of `GameProcessData`.
  void CreateIndustry();
  void GotoHospital();
  void IndustryBankrupt();
  void RedWhirlwind(int num);
  void YoungAndPromising(int age, Money total);
  void BeFamousLateInLife(int age, Money total);
  void ObsessedGambling();
  void Playboy();

  // At its end
  void OneMillion(Money total);
  void Renowned(int reputation);
  void Infamy(int reputation);
  void FamousFamily(Money total);
  void DieAlone(int marriedTime, Money total);
  void SingleNoble(int marriedTime, Money total);
  void Disloyal(int marriedTime);
  void StarWithNothing(bool flag, Money total);
  void GetChildWhenOld(bool flag);
  void PoorFamilyBestChild(bool childHundredMillion, bool aheadRich);

  // Children
  void GoodStudentParents();
  void SonAndDaughter();
  void GodFavoredOne(bool raisedRichest);

  // The company and the challenge
  void CoalBoss(bool flag);
  void RiskDanger(bool flag);
  void goodManage(bool flag);
  void LeagueChampion(bool win, const std::string& leagueName, LeagueType leagueType);
  void BoxofficeChampion(Money boxOffice);
  void Artist(Money boxOffice, double rating);
  void Kingofrottentablets(Money boxOffice, double rating);
  void TimesFigures(bool flag);

  // Ranked seasons. `reached` is the highest tier whose lowest points the player has.
  void QualiyingHuangjin(Qualifying_BigLevel reached);
  void QualiyingBojin(Qualifying_BigLevel reached);
  void QualiyingZuanshi(Qualifying_BigLevel reached);
  void QualiyingXingyao(Qualifying_BigLevel reached);
  void QualiyingWangzhe(Qualifying_BigLevel reached);

  // The idle mode, with its current stage. This message goes to the title menu's queue.
  void OnHookFinishCheckPoint(OnHookCheckPoint_Type curCheckPoint);
};

inline AchievementController& Achievements() { return AchievementController::Instance(); }

}  // namespace qianfan
