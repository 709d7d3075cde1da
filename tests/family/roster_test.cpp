/*
 * Marries, divorces and meets the partners of the test table and checks what each one changes in
 * the game. Perks are compared as a whole set of modifiers before marriage, during it and after
 * it, so a perk that leaks or stays behind shows up. Other tests stand on both sides of a
 * threshold or a chance, or measure what a year with a certain spouse adds to the player's money.
 * The random draws are pinned or queued, so the order of calls matters where several draws are
 * waiting.
 */
#include <functional>
#include <map>

#include "company/film/bbc_filming_controller.h"
#include "core/hints/game_hint_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/spending/payment_controller.h"
#include "family/family_test.h"
#include "family/partners/encounters.h"
#include "progression/challenge/challenge_controller.h"

namespace qianfan {
namespace {

// These are positions in the registry's industry data and in the controller's industry types; the
// chip factory's number also serves as the type number when units are bought.
constexpr int kOnlineIndustry = 4, kChipFactory = 6, kArtificialIntelligence = 7;

class RosterTest : public FamilyTest {
 protected:
  using Modifiers = std::map<std::string, double>;

  // All that a perk may change, to six decimals.
  static Modifiers ReadModifiers() {
    // Flags and counts become doubles, so a single map comparison covers every perk, including
    // those that the partner at hand must leave alone.
    const Player& player = ThePlayer();
    const GameDataController& registry = Registry();
    Modifiers modifiers{{"online", registry.IndustryDatas[kOnlineIndustry].F_Min},
                        {"income", registry.IndustryDatas[0].GetIncomK()},
                        {"aiIncome", registry.IndustryDatas[kArtificialIntelligence].GetIncomK()},
                        {"cars", registry.m_PaymentController->payment_Car.discount},
                        {"treatment", registry.m_PaymentController->payment_Treatment.discount},
                        {"young", Partner<Appointment_Ps_ArtisticYoungPeople>()->blYoung},
                        {"childPoints", player.chileExtraProperty},
                        {"films", player.filmIncomeUpRate},
                        {"casting", registry.m_AppointmentController->IfUsedThreeLineIdol()},
                        {"moreChildren", player.tag_upChildrenCount},
                        {"oil", player.tag_turnCoalToPetroleum},
                        {"offMarket", player.tag_allowSealNotShow},
                        {"team", player.tag_upBallTeamIncomeRate},
                        {"chips", player.tag_reduceXianPianChangFreezeTime}};
    // Discounts and rates come from floating-point sums. Without the rounding, an exact comparison
    // with a literal such as 0.11 could fail on the last digits.
    for (auto& [name, value] : modifiers) value = static_cast<double>(RoundToLong(value * 1e6)) / 1e6;
    return modifiers;
  }

  // Advances one year and returns the change in money, keeping the year's messages in news for the
  // caller. Under the test table a plain spouse makes this 100, and a single player without income
  // gets 0.
  Money YearsGain() {
    const Money before = ThePlayer().money;
    news = NextYear();
    return ThePlayer().money - before;
  }
  static void HoldIndustry(int typeNo, std::int64_t units) {
    ThePlayer().BuyIndustry(typeNo, units, 2, IndustryState::create, true);
  }

  Lines news;
};

TEST_F(RosterTest, EveryKindBringsItsPerkAndTakesItAwayAgain) {
  // Only partners with a perk are listed, and only the modifiers they change. The lookup below
  // gives the others an empty map, which means that nothing may change.
  std::map<int, Modifiers> perks{{2001, {{"online", 0.1}, {"casting", 1}}},
                                 {2002, {{"cars", 0.8}}},
                                 {2004, {{"treatment", 0.6}}},
                                 {2006, {{"young", 1}}},
                                 {2008, {{"income", 0.11}, {"aiIncome", 0.11}}},
                                 {3001, {{"childPoints", 10}}},
                                 {3003, {{"aiIncome", 0.15}}},
                                 {4001, {{"films", 1.2}}},
                                 {4002, {{"moreChildren", 1}}},
                                 {4003, {{"oil", 1}}},
                                 {4004, {{"offMarket", 1}}},
                                 {4008, {{"team", 1}}},
                                 {4009, {{"chips", 1}}}};
  const Modifiers single = ReadModifiers();
  ASSERT_EQ(Registry().Appointment_Persons_Datas.size(), 26u);
  for (const auto& [id, partner] : Registry().Appointment_Persons_Datas) {
    Modifiers married = perks[id];
    // Insert skips keys that are already there, so the perk's values stay and the rest is filled
    // in from the single player. For 2002, cars stays at 0.8 and all other entries are the
    // unmarried ones.
    married.insert(single.begin(), single.end());
    Elope(id);
    EXPECT_EQ(ReadModifiers(), married) << id;
    DivorceSpouse();
    EXPECT_EQ(ReadModifiers(), single) << id;
  }
  // After the last divorce no earlier spouse may still be paying.
  EXPECT_EQ(YearsGain(), 0);

  // A new life has to take the perk away as well, here without any divorce.
  Elope(4001);
  Live();
  EXPECT_EQ(ReadModifiers(), single);
}

TEST_F(RosterTest, EachConditionTurnsAtItsThreshold) {
  Player& player = ThePlayer();
  // The returned function keeps a reference to the field itself, so it writes to the live game
  // object when the case runs, not when the table is built.
  const auto set = [](auto& field) { return [&field](int value) { field = value; }; };
  const auto own = [](Knapsack_Payment kind, int ID) {
    return [=](int units) {
      // Emptying the bag first makes units the exact number owned. Otherwise the 5 houses of the
      // refused try for 4002 would add to the 6 of the accepted one.
      Bag().ResetData();
      GiveProperty(kind, ID, units);
    };
  };
  // Holdings carry over from case to case, so only the difference is bought. With 1 unit left from
  // 2001, the first try for 2009 buys 1,499,998.
  const auto hold = [](int units) { HoldIndustry(0, units - ThePlayer().m_IndustryBuyData[0].total_Count); };
  const auto admirers = [](int count) {
    for (int id = 1001; id < 1001 + count; ++id) FindPartner(id)->curGoodFeeling = 99;
  };
  const auto release = [](int films) {
    if (films > 0) Registry().m_BBC_FilmingController->m_FinishFilmDic[0] = {};
  };
  // Counts on from the losses already suffered, so only the missing rounds are played. The cash is
  // refilled first to pay for the bets.
  const auto lose = [this](int inARow) {
    ThePlayer().money = kCash;
    Registry().m_PaymentController->tag_testContinuouslyFail = true;
    Press("tabSpending");
    for (int lost = Registry().m_Payment_Recreation_Gambling->GetContinuouslyFailCount(); lost < inARow; ++lost) {
      Press("btnCasino");
      Press("btnBet");
      DismissAll();
    }
  };
  // Each row gives a refused value and an accepted one. Most are neighbours around a minimum, but
  // 1001, 2006 and 2007 set a maximum, as with age 30 accepted and 31 refused. For 2002 and 2003
  // the values are property IDs, not amounts. 4006 depends on how many others are fond of the
  // player, so it comes before the rows that raise the feelings of 1001 to 1005.
  const struct {
    int ID;
    std::function<void(int)> arrange;
    int refused, accepted;
  } cases[] = {{4006, admirers, 2, 3},
               {1001, set(Registry().year), 31, 30},
               {1002, set(player.reputation), 9, 10},
               {1003, own(Knapsack_Payment::DwellingHouse, 1010), 0, 1},
               {1004, own(Knapsack_Payment::Car, 1009), 0, 1},
               {1005, set(player.health), 95, 96},
               {2001, hold, 0, 1},
               {2002, [&](int ID) { own(Knapsack_Payment::Car, ID)(1); }, 1002, 1008},
               {2003, [&](int ID) { own(Knapsack_Payment::DwellingHouse, ID)(1); }, 1004, 1008},
               {2004, set(Registry().year), 39, 40},
               {2005, set(player.money), 499'999, 500'000},
               {2006, set(player.money), 10'001, 10'000},
               {2007, set(Registry().year), 36, 35},
               {2008, set(player.reputation), 199, 200},
               {2009, hold, 1'499'999, 1'500'000},
               {3001, set(player.reputation), 49, 50},
               {3002, set(player.reunionGetFirstCount), 0, 1},
               {3003, set(player.gamblingMoney), 4'999'999, 5'000'000},
               {4001, release, 0, 1},
               {4002, own(Knapsack_Payment::DwellingHouse, 1010), 5, 6},
               {4004, set(player.item_MaxCount), 199, 200},
               {4005, set(player.reputation), 999, 1'000},
               {4007, lose, 5, 6},
               {4009, set(Registry().m_ChallengeController->successCount), 0, 1}};
  for (const auto& [ID, arrange, refused, accepted] : cases) {
    for (const int value : {refused, accepted}) {
      arrange(value);
      Propose(ID);
      EXPECT_EQ(CanPress("btnMarry"), value == accepted) << ID << " at " << value;
      // Closes the dialog without marrying, so the next case again starts with a single player.
      Press("close_Btn");
    }
  }
}

TEST_F(RosterTest, EncountersKeepToTheirChances) {
  const auto met = [](int ID) { return FindPartner(ID)->tag_Show; };
  // A draw of 0 is the luckiest possible, so only the lack of a house can prevent this meeting.
  random.QueueReals({0});
  FindPartner(2003)->CheckAppearCondition();
  EXPECT_FALSE(met(2003)) << "before any house";
  // The unlucky pass must come first, because a partner once met stays met for the rest of the
  // life.
  for (const bool lucky : {false, true}) {
    ThePlayer().money = lucky ? 3'000'000 : 2'999'999;
    NextYear();
    // The unlucky draws sit on the limit or above it and the lucky ones just below: 50 against
    // 49.9, 33 against 32, 125 against 124. The dear house in the unlucky pass shows that a high
    // price does not replace luck.
    random.QueueReals({lucky ? 49.9f : 50, lucky ? 9.9f : 50});
    Hints().ShowIndusCloseHint("", 1, 1);
    TryEncounterAtHousePurchase(lucky ? 300'000 : 90'000'000);
    random.Queue({lucky ? 32 : 33, lucky ? 124 : 125});
    TryEncounterAtTreatment();
    TryEncounterAtRecreation();
    for (const int ID : {2001, 2002, 2003, 2004, 2005}) EXPECT_EQ(met(ID), lucky) << ID;
    for (const int ID : {2006, 2007, 2008}) EXPECT_TRUE(met(ID)) << ID;
  }

  // A new life forgets the meeting with 2004, and falling ill brings it about again.
  Live();
  EXPECT_FALSE(met(2004));
  ThePlayer().GetIll();
  EXPECT_TRUE(met(2004));
}

TEST_F(RosterTest, ASpouseWorksEveryYearButDoesNotHealTheIll) {
  FindPartner(1001)->afterMarriage_Health = 5;
  FindPartner(1001)->afterMarriage_Reputation = 2;
  Elope(1001);
  Player& player = ThePlayer();
  player.health = 50;
  EXPECT_EQ(YearsGain(), 100);
  player.GetIll();
  EXPECT_EQ(YearsGain(), 100);
  // Health gained 5 in the first year and nothing in the year of illness, while reputation took
  // its 2 in both years.
  EXPECT_EQ(player.health, 55);
  EXPECT_EQ(player.reputation, 4);
  EXPECT_EQ(player.item_MaxCount, 106);
}

TEST_F(RosterTest, GiftsFillTheWarehouseOrComeAsCash) {
  Elope(4007);
  ThePlayer().item_MaxCount = 130;
  // The first year's goods fit, the second year's only fill the room up to 130 and the third year
  // adds none. The money gained stays at 100, so goods without room are not paid out.
  for (const int held : {100, 130, 130}) {
    EXPECT_EQ(YearsGain(), 100);
    EXPECT_EQ(ThePlayer().item_CurrentCount, held);
  }
  DivorceSpouse();

  Elope(2005);
  // With this entry gone, the gift comes as 23,000 in cash on top of the usual 100. The message
  // appears in the first such year only.
  Registry().itemMidDatas.erase(1001);
  for (const bool told : {true, false}) {
    EXPECT_EQ(YearsGain(), 23'100);
    EXPECT_EQ(Mentions(news, Tr("tx_code_GoodsMarketTip", "虚拟币", 23'000)), told);
  }
}

TEST_F(RosterTest, SomeSpousesBringMoney) {
  Elope(3002);
  // The drawn rate applies to the player's cash: -0.005 of 400,000 is a loss of 2,000, set against
  // the usual 100.
  random.QueueReals({-0.005f});
  EXPECT_EQ(YearsGain(), 100 - 2'000);
  DivorceSpouse();

  Elope(4005);
  // The year begun at 54 still brings the plain 100; the one after it adds the million.
  Registry().year = 54;
  EXPECT_EQ(YearsGain(), 100);
  EXPECT_EQ(YearsGain(), 1'000'100);
}

TEST_F(RosterTest, ThePerfumerPaysTheYearSheLeavesAndTheOpenPageNotices) {
  // Three partners at 99 are what 4006 asks for before she accepts.
  for (const int ID : {1001, 1002, 1003}) FindPartner(ID)->curGoodFeeling = 99;
  Propose(4006);
  Press("btnMarry");
  OpenSpousePage();
  // A roll of 6 keeps her and a roll of 5 makes her leave. The spouse page stays open through both
  // years, so it has to drop its buttons by itself.
  RollPercent(6);
  NextYear();
  ASSERT_TRUE(Shows("objDivorce"));

  ThePlayer().money = kCash;
  RollPercent(5);
  EXPECT_EQ(YearsGain(), 1'600);
  EXPECT_TRUE(Mentions(news, Tr("tx_code_frenchSayGoodBye")));
  EXPECT_FALSE(Shows("objDivorce") || Shows("btn_makeClose"));
  Visit(4006);
  EXPECT_TRUE(CanPress("btnSure")) << "a date, but no second wedding";
}

TEST_F(RosterTest, ThePoetKeepsThePlayerYoungAndSellsTheStoryOfAShock) {
  Elope(2006);
  NextYear();
  // Both labels stand at 18 during the marriage while the years go on underneath; after the
  // divorce they read 21 and 70.
  EXPECT_EQ(TextOf("yera_UI") + "/" + TextOf("maxYera_UI"), "18/18");

  ThePlayer().money = 5'000'000;
  // With the lowest roll, the recount of the total money sets off the story, which pays 2,000,000.
  RollPercent(0);
  ThePlayer().UpdateCurrentTotalMoney();
  Hints().ShowHintText();
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_ArtisticYoungPeopleSkillWord")));
  EXPECT_EQ(ThePlayer().money, 7'000'000);

  DivorceSpouse();
  Driver::Run(0.1);
  EXPECT_EQ(TextOf("yera_UI") + "/" + TextOf("maxYera_UI"), "21/70");
}

TEST_F(RosterTest, TheChipDesignerCutsAFreezeForGood) {
  Industry_Type& factory = Registry().m_IndustryController->m_IndustryTypes[kChipFactory];
  HoldIndustry(kChipFactory, 100);
  factory.ChangeFreezeTime(9);
  factory.UpdateIndustryState();
  Elope(4009);
  DivorceSpouse();
  // The freeze of 9 was running before the wedding. Marriage cuts it to 1, and the divorce does
  // not restore it, unlike the perk's own flag.
  EXPECT_EQ(factory.holding().currentFreezeTime, 1);
}

}  // namespace
}  // namespace qianfan
