/*
 * Holds the rules that set one partner apart from another: when they may turn up, what they ask
 * before marrying, and what the marriage brings. The appearance checks do nothing once tag_Show is
 * set, and otherwise end in Meet or MeetByChance, some after a roll. Lasting perks go through
 * SetPerk, which is given true to apply them and false to take them back, while repeated gifts
 * hang on BeforeIncomes and AfterIncomes. Nearly all of it reads and changes the shared player and
 * registry, so the order of steps matters.
 */
#include "family/partners/roster.h"

#include <algorithm>
#include <utility>

#include "company/ball_team/bbc_ball_team_controller.h"
#include "company/film/bbc_filming_controller.h"
#include "company/mine/bbc_coal_mine_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/registry/game_process_data.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/buy_controller.h"
#include "economy/spending/payment_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "progression/challenge/challenge_controller.h"

namespace qianfan {
namespace {

// The two numbers are equal but do not clash: one is counted among cars, the other among dwelling
// houses.
constexpr int kWeddingCar = 1008;
constexpr int kWeddingHouse = 1008;

// The registry's year serves as the player's age, so the age limits below are compared with it
// directly.
int PlayerAge() { return Registry().year; }

// Of the whole roster, the spouse included.
int CountFeelingAtLeast(int feeling) {
  int count = 0;
  // Each comparison adds 1 or 0 to the count.
  for (const auto& [id, partner] : Registry().Appointment_Persons_Datas) count += partner->curGoodFeeling >= feeling;
  return count;
}

// What does not fit the warehouse is lost. Goods that this life does not trade come as cash instead.
void GiveGoods(ItemName kind, int count) {
  GameDataController& registry = Registry();
  for (const auto& [id, good] : registry.itemMidDatas) {
    // Returning here keeps a traded good from also being paid out in cash below.
    if (good->m_ItemName == kind) return BuyController::BuyItemForAppointment({good}, count, false);
  }
  // With a price of 5,000, ten pieces are worth 50,000.
  const Money worth = count * registry.notChooseGoodPrice;
  for (const ItemData& good : registry.itemDatas) {
    if (good.m_ItemName != kind) continue;
    ThePlayer().Earn(worth);
    // Reading the flag also clears it, so the tip is not repeated until the flag is set again; the
    // cash is paid either way.
    if (std::exchange(registry.tag_sellNotChooseGoods, false)) {
      Hints().ShowOtherInformEventHint(Tr("tx_code_GoodsMarketTip", good.name, worth), true);
    }
  }
}

}  // namespace

// Met at school

bool Appointment_Ps_CollegeBrother::MarryCondition() const { return PlayerAge() <= 30; }

// Three more places on every call, not a total of three.
void Appointment_Ps_CollegeBrother::AddPackRoom() { ThePlayer().GrantPackRoom(3); }

bool Appointment_Ps_HighSchoolClassFlower::MarryCondition() const { return ThePlayer().reputation >= 10; }

// Any house will do here, unlike the landlord, who asks for one particular house.
bool Appointment_Ps_JuniorSister::MarryCondition() const {
  return !Bag().GetKnapsackDictionary("DwellingHouse")->empty();
}

bool Appointment_Ps_PrimarySchoolClassmates::MarryCondition() const {
  return !Bag().GetKnapsackDictionary("Car")->empty();
}

bool Appointment_Ps_BasketballCaptain::MarryCondition() const { return ThePlayer().health >= 96; }

// Met along the way

bool Appointment_Ps_ThreeLineIdol::MarryCondition() const { return ThePlayer().ifHasIndustryForAppointment(); }

// A plain even chance; IndustryBrokeNum plays no part in the roll.
void Appointment_Ps_ThreeLineIdol::CheckAppearCondition() {
  if (!tag_Show && RandomReal(0, 100) < 50) MeetByChance();
}

// Clears this kind's own count, then lets the base class reset what all partners share. An
// override without that second call would carry the shared state into the next life.
void Appointment_Ps_ThreeLineIdol::ResetData() {
  IndustryBrokeNum = 0;
  Appointment_Person::ResetData();
}

// Passes a signed step rather than a final value, and only to industries named Online.
void Appointment_Ps_ThreeLineIdol::SetPerk(bool married) {
  for (IndustryData& industry : Registry().IndustryDatas) {
    if (industry.m_IndustryName == IndustryName::Online) industry.LoadPriceDataByAppointment(married ? 0.1f : -0.1f, 0);
  }
}

bool Appointment_Ps_MaterialGirl::MarryCondition() const {
  return Bag().CountOf(Knapsack_Payment::Car, kWeddingCar) > 0;
}

// Looks at GetTotalMoney, not at the cash in hand that some other conditions use.
void Appointment_Ps_MaterialGirl::CheckAppearCondition() {
  if (!tag_Show && ThePlayer().GetTotalMoney() >= 3'000'000) MeetByChance();
}

void Appointment_Ps_MaterialGirl::SetPerk(bool married) {
  // Sets the final value, so calling it twice with the same argument changes nothing further.
  Registry().m_PaymentController->payment_Car.discount = married ? 0.8 : 1;
}

bool Appointment_Ps_TheLandlord::MarryCondition() const {
  return Bag().CountOf(Knapsack_Payment::DwellingHouse, kWeddingHouse) > 0;
}

void Appointment_Ps_TheLandlord::CheckAppearCondition() {
  // The dearer the house, the better the chance: 600,000 gives 20 percent, and from 1,500,000 on
  // the cap of 50 holds. The division is done in double, as whole numbers would give 0 for any
  // price below the coefficient. A price of 0 gives no chance at all.
  const float chance = static_cast<float>(static_cast<double>(latestHousePrice) / rateCoefficient) * 100;
  if (!tag_Show && RandomReal(0, 100) < std::min(chance, 50.0f)) MeetByChance();
}

void Appointment_Ps_TheLandlord::ResetData() {
  latestHousePrice = 0;
  Appointment_Person::ResetData();
}

bool Appointment_Ps_NurseSister::MarryCondition() const { return PlayerAge() >= 40; }

void Appointment_Ps_NurseSister::CheckAppearCondition() {
  // Once goToHospitalTimes is at least 1 the meeting is certain; before that, only rolls from 0 to
  // 32 succeed. This is why a hospital stay has to be counted before the check is made.
  if (!tag_Show && (RandomInt(0, 100) < 33 || GameProcessData::Instance().goToHospitalTimes >= 1)) MeetByChance();
}

void Appointment_Ps_NurseSister::ResetData() {
  treatTimes = 0;
  Appointment_Person::ResetData();
}

void Appointment_Ps_NurseSister::SetPerk(bool married) {
  Registry().m_PaymentController->payment_Treatment.discount = married ? 0.6 : 1;
}

bool Appointment_Ps_BunnyGirl::MarryCondition() const { return ThePlayer().money >= 500'000; }

void Appointment_Ps_BunnyGirl::CheckAppearCondition() {
  // Rolls from 0 to 124 succeed, about one in eight. The cast keeps the tenths; with whole-number
  // division, rolls up to 129 would pass as well.
  if (!tag_Show && static_cast<float>(RandomInt(0, 1000)) / 10 < 12.5f) MeetByChance();
}

void Appointment_Ps_BunnyGirl::ResetData() {
  joinGamblingCount = 0;
  Appointment_Person::ResetData();
}

void Appointment_Ps_BunnyGirl::AddBTC() { GiveGoods(ItemName::BTC, 10); }

// A ceiling, not a floor: too much cash in hand rules the wedding out.
bool Appointment_Ps_ArtisticYoungPeople::MarryCondition() const { return ThePlayer().money <= 10'000; }

void Appointment_Ps_ArtisticYoungPeople::CheckAppearCondition() {
  // No roll: the first call made while tag_Show is unset leads to the meeting.
  if (!tag_Show) Meet();
}

void Appointment_Ps_ArtisticYoungPeople::Skill() const { ThePlayer().Earn(skillMoney); }

// 35 is the last age that passes, whereas the limit of 30 for Appointment_Ps_CollegeBrother
// includes 30 itself.
bool Appointment_Ps_EldestBrother::MarryCondition() const { return PlayerAge() < 36; }

void Appointment_Ps_EldestBrother::CheckAppearCondition() {
  if (!tag_Show) Meet();
}

bool Appointment_Ps_FinancialGiant::MarryCondition() const { return ThePlayer().reputation >= 200; }

void Appointment_Ps_FinancialGiant::CheckAppearCondition() {
  if (!tag_Show) Meet();
}

bool Appointment_Ps_WelfareGoddess::MarryCondition() const {
  // Both parts are needed: owning an industry, and industries worth 3,000,000 together.
  return ThePlayer().ifHasIndustryForAppointment() && ThePlayer().GetTotalIndustryMoney() >= 3'000'000;
}

void Appointment_Ps_WelfareGoddess::CheckAppearCondition() {
  if (!tag_Show) Meet();
}

// Met through family influence

bool Appointment_Ps_SpicyTeacher::MarryCondition() const { return ThePlayer().reputation >= 50; }

// Overwrites chileExtraProperty, so any other source writing to the same field would be lost.
void Appointment_Ps_SpicyTeacher::SetPerk(bool married) { ThePlayer().chileExtraProperty = married ? 10 : 0; }

bool Appointment_Ps_CoolPresident::MarryCondition() const { return ThePlayer().reunionGetFirstCount > 0; }

void Appointment_Ps_CoolPresident::AddDifferentMoney() {
  // Between -0.5 and 1.5 percent of total wealth, so Earn may be given a loss: with 1,000,000 the
  // result lies between -5,000 and 15,000.
  const double yield = RandomReal(-0.005f, 0.015f);
  ThePlayer().Earn(RoundToLong(yield * static_cast<double>(ThePlayer().GetTotalMoney())));
}

bool Appointment_Ps_ChessMan::MarryCondition() const { return ThePlayer().gamblingMoney >= 5'000'000; }

// Met through the idle mode

bool Appointment_Ps_Japanese::MarryCondition() const { return Registry().m_BBC_FilmingController->ifHadFilming(); }

void Appointment_Ps_Japanese::SetPerk(bool married) {
  // Adds to a running rate instead of setting it, so other bonuses survive. Each call with true
  // needs exactly one with false, or the rate drifts by 0.2.
  ThePlayer().filmIncomeUpRate += married ? filmIncomeUpRate : -filmIncomeUpRate;
}

bool Appointment_Ps_Indian::MarryCondition() const { return Bag().GetHouseCount() > 5; }

void Appointment_Ps_Indian::SetPerk(bool married) { ThePlayer().tag_upChildrenCount = married; }

bool Appointment_Ps_Saudi::MarryCondition() const { return Registry().m_BBC_CoalMineController->GetOwnCoalCount() > 1; }

void Appointment_Ps_Saudi::SetPerk(bool married) {
  // The flag is set first, so that the exchange below runs with the new state already in place.
  ThePlayer().tag_turnCoalToPetroleum = married;
  Registry().m_BBC_CoalMineController->ExChangeCoalAndPetroleum();
}

bool Appointment_Ps_Turks::MarryCondition() const { return ThePlayer().item_MaxCount >= 200; }

void Appointment_Ps_Turks::SetPerk(bool married) { ThePlayer().tag_allowSealNotShow = married; }

bool Appointment_Ps_British::MarryCondition() const { return ThePlayer().reputation >= 1000; }

void Appointment_Ps_British::AddCashAfterTargetYear() const {
  // The year 56 itself is already paid.
  if (PlayerAge() >= 56) ThePlayer().Earn(addCashAfterTargetYearNum);
}

// At least four partners must be that fond of the player. The count covers the whole roster, so
// she is one of them once her own feeling is high enough.
bool Appointment_Ps_French::MarryCondition() const { return CountFeelingAtLeast(kReadyToPropose) > 3; }

// The year in which she leaves is still paid.
void Appointment_Ps_French::BeforeIncomes() {
  SayGoodBye();
  AddCashByAssociatePersonCount();
}

void Appointment_Ps_French::SayGoodBye() {
  // Rolls from 0 to 5 make her leave; anything higher ends here.
  if (RandomInt(0, 100) > 5) return;
  Hints().ShowOtherInformEventHint(Tr("tx_code_frenchSayGoodBye"), false);
  // Goes straight to the partner's Divorce, so the record and the feeling that KnapsackShowFere
  // sets on a divorce are not written here.
  Divorce();
}

void Appointment_Ps_French::AddCashByAssociatePersonCount() {
  // A thousandth of total wealth for each partner with a feeling of 1 or more: 2,000,000 and five
  // such partners give 10,000.
  ThePlayer().Earn(RoundToLong(static_cast<double>(ThePlayer().GetTotalMoney()) * 0.001 * CountFeelingAtLeast(1)));
}

bool Appointment_Ps_SouthAfrican::MarryCondition() const {
  // The sixth loss in a row is the first that satisfies this.
  return Registry().m_Payment_Recreation_Gambling->GetContinuouslyFailCount() > 5;
}

void Appointment_Ps_SouthAfrican::AddGold() { GiveGoods(ItemName::Goal, 100); }

bool Appointment_Ps_Brazilian::MarryCondition() const {
  return Registry().m_BBC_BallTeamController->GetBoughtTeamCount() > 0;
}

void Appointment_Ps_Brazilian::SetPerk(bool married) { ThePlayer().tag_upBallTeamIncomeRate = married; }

bool Appointment_Ps_American::MarryCondition() const { return Registry().m_ChallengeController->GetSuccessCount() > 0; }

void Appointment_Ps_American::SetPerk(bool married) {
  // Set before the factory's state is updated, so the update finds the new value.
  ThePlayer().tag_reduceXianPianChangFreezeTime = married;
  UpdateXinPianChang(married);
}

void Appointment_Ps_American::UpdateXinPianChang(bool changeFreeze) {
  Industry_Type* factory = nullptr;
  for (Industry_Type* row : Registry().m_IndustryController->m_IndustryTypes) {
    if (row->m_Data.m_IndustryName == IndustryName::XinPianChang) factory = row;
  }
  // Without such an industry there is nothing to update.
  if (!factory) return;
  // Only the wedding touches the freeze time, and only if the factory is frozen at that moment. A
  // divorce leaves the time alone and just refreshes the state.
  if (changeFreeze && factory->m_State == IndustryState::freeze) factory->ChangeFreezeTime(1);
  factory->UpdateIndustryState();
}

}  // namespace qianfan
