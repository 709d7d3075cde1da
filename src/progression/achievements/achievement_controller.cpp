/*
 * Tests whether achievements have been earned and records them in the profile. The checks compare
 * the caller's values or this life's counters with a threshold, and the helpers at the top settle
 * how often a success may count: once per life, once ever, or as one of many attempts. Guards for
 * a life sit in GameProcessData, counters in the profile, where AchievementShow reads them to tell
 * what is unlocked.
 */
#include "progression/achievements/achievement_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/hints/main_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/achievements/achievement_show.h"

namespace qianfan {
namespace {

constexpr Money kHundredMillion = 100'000'000;

GameProcessData& ThisLife() { return GameProcessData::Instance(); }

// Year 70 itself is late enough; 69 is not.
bool RetiredLate() { return Registry().year >= 70; }

void Award(int& counter, const std::string& message) {
  // The counter must rise before SaveProfile, or the saved profile would lack this award.
  ++counter;
  Hints().ShowAchievementEventHint(message, true);
  SaveProfile();
}

// The guard is true while the achievement can still be earned in this life. The exchange reads and
// clears it in one step, so a second call finds false and does nothing.
void AwardOncePerLife(bool& guard, int& counter, const std::string& message) {
  if (std::exchange(guard, false)) Award(counter, message);
}

// The counter is its own guard: it goes from 0 to 1 here and is never raised further by this
// helper.
void AwardOnceEver(int& counter, const std::string& message) {
  if (counter == 0) Award(counter, message);
}

void CountAttempt(int& counter, const std::string& message) {
  // Equality announces the 2,000th attempt alone; number 2,001 is counted without a message. Every
  // attempt is saved, because the count runs across lives.
  if (++counter == AchievementController::kAttemptsNeeded) Hints().ShowAchievementEventHint(message, true);
  SaveProfile();
}

// Later visits are counted too, and reach the disk with the next save.
void CountVisit(int& counter, const std::string& country) {
  // The first visit sees 0 and goes on to the message and the save; the second sees 1 and returns,
  // though the counter is then 2.
  if (counter++ != 0) return;
  MenuHints().ShowMainOtherHint(Tr("tx_code_OnHookCheckPointAchievement", country), true, true,
                                HintType_MainOther::Achievement);
  SaveProfile();
}

}  // namespace

AchievementController& AchievementController::Instance() { return Singleton<AchievementController>::Instance(); }

int AchievementController::GetAchievementCount() const {
  int count = 0;
  for (const auto& [id, item] : Registry().Achievement_Item_Datas) {
    // The bool adds 1 or 0. An ID in the table that GetAchievementState does not know adds
    // nothing.
    count += AchievementShow::GetAchievementState(Profile(), id);
  }
  return count;
}

void AchievementController::CreateIndustry() {
  // A count of 3 is too few and 4 is enough. Higher counts pass as well, so it is the guard that
  // prevents a second award.
  if (ThisLife().createIndustryTimes <= 3) return;
  AwardOncePerLife(ThisLife().blcreateIndustryTimes, Profile().entrepreneur, Tr("tx_code_entrepreneur"));
}

void AchievementController::GotoHospital() {
  // Earned from a count of 3 upwards.
  if (ThisLife().goToHospitalTimes <= 2) return;
  AwardOncePerLife(ThisLife().blgoToHospitalTimes, Profile().heartBoom, Tr("tx_code_heartBoom"));
}

void AchievementController::IndustryBankrupt() {
  // Earned from a count of 5 upwards.
  if (ThisLife().industyBankruptTimes <= 4) return;
  AwardOncePerLife(ThisLife().blindustyBankruptTimes, Profile().dontFearFailure, Tr("tx_code_dontFearFailure"));
}

void AchievementController::RedWhirlwind(int num) {
  if (num > 9) AwardOncePerLife(ThisLife().blredWhirlwind, Profile().redWhirlwind, Tr("tx_code_redWhirlwind"));
}

void AchievementController::YoungAndPromising(int age, Money total) {
  // Both limits are inclusive: age 30 with exactly ten million earns it.
  if (age > 30 || total < 10'000'000) return;
  AwardOncePerLife(ThisLife().blyoungAndPromising, Profile().youngAndPromising, Tr("tx_code_youngAndPromising"));
}

// Only the first hundred million counts: whoever has it before 60 has missed this one.
void AchievementController::BeFamousLateInLife(int age, Money total) {
  if (total < kHundredMillion) return;
  // The guard is used up before the age is looked at. Reaching the sum at 45 clears it without an
  // award, so a call at 62 finds false and gives nothing.
  const bool firstTime = std::exchange(ThisLife().blbeFamousLateInLife, false);
  if (firstTime && age >= 60) Award(Profile().matureSlowly, Tr("tx_code_matureSlowly"));
}

void AchievementController::ObsessedGambling() {
  CountAttempt(Profile().obsessedGambling, Tr("tx_code_obsessedGambling"));
}

void AchievementController::Playboy() { CountAttempt(Profile().playboy, Tr("tx_code_playboy")); }

void AchievementController::OneMillion(Money total) {
  // The same sum as in BeFamousLateInLife, but with a guard of its own and no regard to age.
  if (total < kHundredMillion) return;
  AwardOncePerLife(ThisLife().blOneMillion, Profile().oneHundredMillion, Tr("tx_code_oneHundredMillion"));
}

void AchievementController::Renowned(int reputation) {
  if (reputation >= 1'000) AwardOncePerLife(ThisLife().blRenowned, Profile().renowned, Tr("tx_code_renowned"));
}

void AchievementController::Infamy(int reputation) {
  if (reputation <= -500) AwardOncePerLife(ThisLife().blinfamy, Profile().infamy, Tr("tx_code_infamy"));
}

void AchievementController::FamousFamily(Money total) {
  constexpr Money kCeiling = 1'000'000'000'000;
  Money& sum = Profile().famousFamily;
  // The wealth of successive lives adds up here. A negative stored sum starts again from 0, and
  // one that has reached the ceiling is held there.
  sum = sum < kCeiling ? SatAdd(std::max<Money>(sum, 0), total) : kCeiling;
  // The flag is touched only once the sum is large enough, since && skips the exchange before
  // that. With 60 billion stored, a life worth 50 billion gives 110 billion and shows the message;
  // later lives find the flag set and stay silent.
  if (sum >= kFamousFamilyWealth && !std::exchange(Profile().tag_famousFamily, true)) {
    Hints().ShowAchievementEventHint(Tr("tx_code_tag_famousFamily"), true);
  }
  // Saved on every call, because the sum may have changed even when no message is due.
  SaveProfile();
}

// There is no guard for this life here, nor in the other checks that call Award directly: each
// call that meets the condition counts again, so call them once per life.
void AchievementController::DieAlone(int marriedTime, Money total) {
  if (marriedTime == 0 && total <= 1'000'000 && RetiredLate()) Award(Profile().dieAlone, Tr("tx_code_dieAlone"));
}

// Cannot be earned together with DieAlone: a total of 5,000,000 lies between the two limits and
// earns neither.
void AchievementController::SingleNoble(int marriedTime, Money total) {
  if (marriedTime == 0 && total >= 10'000'000 && RetiredLate()) Award(Profile().singleNoble, Tr("tx_code_singleNoble"));
}

void AchievementController::Disloyal(int marriedTime) {
  if (marriedTime > 9 && RetiredLate()) Award(Profile().disloyal, Tr("tx_code_disloyal"));
}

void AchievementController::StarWithNothing(bool flag, Money total) {
  if (flag && total >= kHundredMillion) Award(Profile().starWithNothing, Tr("tx_code_starWithNothing"));
}

void AchievementController::GetChildWhenOld(bool flag) {
  if (flag) Award(Profile().GetChildWhenOld, Tr("tx_code_GetChildWhenOld"));
}

void AchievementController::PoorFamilyBestChild(bool childHundredMillion, bool aheadRich) {
  if (childHundredMillion && !aheadRich) Award(Profile().PoorFamilyBestChild, Tr("tx_code_PoorFamilyBestChild"));
}

// Has no condition of its own. The caller decides that it has been earned, and the guard limits it
// to once per life.
void AchievementController::GoodStudentParents() {
  AwardOncePerLife(ThisLife().blGoodStudentParents, Profile().GoodStudentParents, Tr("tx_code_GoodStudentParents"));
}

void AchievementController::SonAndDaughter() {
  AwardOncePerLife(ThisLife().blSonAndDaughter, Profile().SonAndDaughter, Tr("tx_code_SonAndDaughter"));
}

void AchievementController::GodFavoredOne(bool raisedRichest) {
  if (raisedRichest) AwardOncePerLife(ThisLife().blGodFavoredOne, Profile().GodFavoredOne, Tr("tx_code_GodFavoredOne"));
}

void AchievementController::CoalBoss(bool flag) {
  // A false flag leaves the guard alone, so a later call in the same life can still succeed.
  if (flag) AwardOncePerLife(ThisLife().blcoalBoss, Profile().coalBoss, Tr("tx_code_coalBoss"));
}

void AchievementController::RiskDanger(bool flag) {
  if (flag) AwardOncePerLife(ThisLife().blriskDanger, Profile().riskDanger, Tr("tx_code_riskDanger"));
}

void AchievementController::goodManage(bool flag) {
  if (flag) AwardOncePerLife(ThisLife().blgoodManage, Profile().goodManage, Tr("tx_code_goodManage"));
}

// Member pointers pair the guard of each league with its profile counter, so one path serves all
// six. The enum value is the index, so a change to the order of LeagueType needs the same change
// in the table.
void AchievementController::LeagueChampion(bool win, const std::string& leagueName, LeagueType leagueType) {
  // In the order of `LeagueType`.
  constexpr std::array kTitles{
      std::pair{&GameProcessData::blChinaChampion, &LocalSelfJsonData::ChinaChampion},
      std::pair{&GameProcessData::blPremierChampion, &LocalSelfJsonData::PremierChampion},
      std::pair{&GameProcessData::blSerieAChampion, &LocalSelfJsonData::SerieAChampion},
      std::pair{&GameProcessData::blBundesligaChampion, &LocalSelfJsonData::BundesligaChampion},
      std::pair{&GameProcessData::blLaLigaChampion, &LocalSelfJsonData::LaLigaChampion},
      std::pair{&GameProcessData::blFrenchChampion, &LocalSelfJsonData::FrenchChampion},
  };
  const auto league = static_cast<std::size_t>(leagueType);
  // The cast turns a negative value into a huge index, so this one comparison rejects values on
  // both sides of the table.
  if (!win || league >= kTitles.size()) return;
  const auto [guard, counter] = kTitles[league];
  AwardOncePerLife(ThisLife().*guard, Profile().*counter, Tr("tx_code_champion", leagueName));
}

void AchievementController::BoxofficeChampion(Money boxOffice) {
  if (boxOffice < 40'000'000'000) return;
  AwardOncePerLife(ThisLife().blBoxofficeChampion, Profile().BoxofficeChampion, Tr("tx_code_BoxofficeChampion"));
}

void AchievementController::Artist(Money boxOffice, double rating) {
  // A rating of exactly 9 and takings of exactly 200 million both still qualify.
  if (rating < 9 || boxOffice > 200'000'000) return;
  AwardOncePerLife(ThisLife().blArtist, Profile().Artist, Tr("tx_code_Artist"));
}

void AchievementController::Kingofrottentablets(Money boxOffice, double rating) {
  // The opposite corner to Artist: a rating of 4 or less with takings of at least 8 billion.
  if (rating > 4 || boxOffice < 8'000'000'000) return;
  AwardOncePerLife(ThisLife().blKingofrottentablets, Profile().Kingofrottentablets, Tr("tx_code_Kingofrottentablets"));
}

void AchievementController::TimesFigures(bool flag) {
  if (flag) AwardOncePerLife(ThisLife().blTimesFigures, Profile().TimesFigures, Tr("tx_code_TimesFigures"));
}

void AchievementController::QualiyingHuangjin(Qualifying_BigLevel reached) {
  // Relies on the enumerators rising with rank. A player who skips a tier still passes the check
  // for the lower one.
  if (reached >= Qualifying_BigLevel::Huangjin) AwardOnceEver(Profile().Huangjin, Tr("tx_code_Huangjin"));
}

void AchievementController::QualiyingBojin(Qualifying_BigLevel reached) {
  if (reached >= Qualifying_BigLevel::Bojin) AwardOnceEver(Profile().Bojin, Tr("tx_code_Bojin"));
}

void AchievementController::QualiyingZuanshi(Qualifying_BigLevel reached) {
  if (reached >= Qualifying_BigLevel::Zuanshi) AwardOnceEver(Profile().Zuanshi, Tr("tx_code_Zuanshi"));
}

void AchievementController::QualiyingXingyao(Qualifying_BigLevel reached) {
  if (reached >= Qualifying_BigLevel::Zongshi) AwardOnceEver(Profile().Xingyao, Tr("tx_code_Xingyao"));
}

void AchievementController::QualiyingWangzhe(Qualifying_BigLevel reached) {
  if (reached >= Qualifying_BigLevel::Wangzhe) AwardOnceEver(Profile().Wangzhe, Tr("tx_code_Wangzhe"));
}

void AchievementController::OnHookFinishCheckPoint(OnHookCheckPoint_Type curCheckPoint) {
  // At most one of the three tests matches, and other stages do nothing.
  if (curCheckPoint == OnHookCheckPoint_Type::CheckPoint4)
    CountVisit(Profile().OnHookBeatSaudi, Tr("tx_code_BeatSauldi"));
  if (curCheckPoint == OnHookCheckPoint_Type::CheckPoint7)
    CountVisit(Profile().OnHookBeatFrance, Tr("tx_code_BeatFrance"));
  if (curCheckPoint == OnHookCheckPoint_Type::CheckPoint10)
    CountVisit(Profile().OnHookBeatAmerica, Tr("tx_code_BeatAmerica"));
}

}  // namespace qianfan
