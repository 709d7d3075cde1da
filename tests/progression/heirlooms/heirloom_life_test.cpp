/*
 * Plays whole lives with an heirloom in hand and checks what it does to the player, the market and
 * the bag. The constructor silences news and chance, and a test then raises the rate it needs or
 * queues the draws, so that a skill fires exactly when expected. Carry grants an heirloom,
 * AddProperty extends the chosen one, and BeginLife comes after them so that the life starts with
 * their effects. Offers are either answered, through TurnUntil, or passed over, through NextYear.
 */
#include "core/life/ui_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/daily_events/daily_event_special_event.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/item_data.h"
#include "family/partners/appointment_controller.h"
#include "progression/heirlooms/heirloom_special_event.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class HeirloomLifeTest : public GameTest {
 protected:
  HeirloomLifeTest() {
    StartAtTitle();
    // A market without news, in which no skill fires unless a test raises its chance.
    for (ItemData& good : Registry().itemDatas) {
      good.p_Low = -1;
      good.p_Height = 0;
    }
    // Minus one lies below a percentage draw, so even a draw of 0 does not reach it.
    Registry().heirloom_treasureTimeRate = -1;
    Registry().heirloom_treasureIdleAboutRate = -1;
    Registry().heirloom_treasureRagingStormRate = -1;
  }

  static void Carry(int id) { GrantHeirloom(*Registry().m_HeirloomTreasureData.Find(id)); }
  // Works on the chosen heirloom without checking for null, so one must have been carried before.
  // The profile is saved so that the property is part of it when a life begins.
  static void AddProperty(HeirloomPropertyType type, double value) {
    HeirloomCurProperty& property = ChosenHeirloom()->listProperty.emplace_back();
    property.type = type;
    property.value = value;
    SaveProfile();
  }
  // Counts messages one by one, so two skills firing in a year, or one announced twice, give 2.
  static int SkillNotices(const Lines& messages) {
    return static_cast<int>(std::ranges::count_if(
        messages, [](const std::string& text) { return Mentions({text}, Tr("tx_code_heirloomSkillAct")); }));
  }
  // Stops with the dialog still open for the test to answer. NextYear would go on dismissing and
  // so turn the offer down.
  void TurnUntil(std::string_view dialog) {
    Press("btnNextYear");
    DismissUntil(dialog);
  }
  void NextLife() {
    Retire();
    LeaveSettlement();
    BeginLife();
  }
};

TEST_F(HeirloomLifeTest, YearlyPropertiesAddUp) {
  using enum HeirloomPropertyType;
  Carry(1001);
  for (const auto& [type, value] : {std::pair{TotalMoney, 1.0},
                                    {TotalMoney, 0.5},
                                    {Cash, 2'000},
                                    {Health, 3},
                                    {Reputation, 2.5},
                                    {Reputation, 2.5},
                                    {Room, 4}}) {
    AddProperty(type, value);
  }
  BeginLife();
  // These values are set after BeginLife, which starts a new life, and before the year turns,
  // which is when the properties pay.
  ThePlayer().money = 600'000;
  DailyEvent_SpecialEvent::AddKnapsackItem(Knapsack_Payment::Car, 1006);
  ThePlayer().reputation = 0;
  ThePlayer().health = 90;
  NextYear();

  // 15,000 is 1% plus 0.5% of 1,000,000, the total assets: 600,000 in cash and the car for the
  // rest. The fixed 2,000 comes on top.
  EXPECT_EQ(ThePlayer().money, 600'000 + 15'000 + 2'000);
  EXPECT_EQ(ThePlayer().health, 93);
  // Each 2.5 is rounded to the even 2, giving 4. Adding first would give 5, and rounding halves up
  // would give 6.
  EXPECT_EQ(ThePlayer().reputation, 4) << "each is rounded before they are added";
  EXPECT_EQ(ThePlayer().item_MaxCount, 104);
}

TEST_F(HeirloomLifeTest, FixedPropertiesAndGoodLuckNeitherStackNorLeak) {
  Carry(1003);
  AddProperty(HeirloomPropertyType::GambleRate, 2);
  AddProperty(HeirloomPropertyType::CompanyEarningRate, 0.5);
  AddProperty(HeirloomPropertyType::RollFereRate, 25);
  const Player& player = ThePlayer();
  // Reads through the player and the bag at each call, so the same lambda shows the state of
  // whichever life is running.
  const auto perks = [&] {
    return std::tuple(player.gamblingRate, player.industryRateOfReturn, player.increseRollFereRate,
                      player.tag_mustpregnant, player.tag_resurgence, Bag().tabHeirloom.active());
  };
  BeginLife();
  for (int life = 0; life < 10; ++life) {
    // The 25 becomes a factor of 1 - 25/100 = 0.75. Ten lives in a row must show the same values,
    // so nothing is added or multiplied onto those of the life before.
    EXPECT_EQ(perks(), std::tuple(2.0f, 0.5, 0.75f, true, true, true));
    NextLife();
  }
  // With no heirloom chosen the next life must be back at the neutral values, where the factor is
  // 1 and the others are 0 or false.
  ChosenHeirloom()->tag_chose = false;
  NextLife();
  EXPECT_EQ(perks(), std::tuple(0.0f, 0.0, 1.0f, false, false, false));
}

TEST_F(HeirloomLifeTest, TheWatchKeepsTheAgeAfterAYearWithoutNews) {
  Carry(1001);
  BeginLife();
  // A chance of 101 is above any percentage draw, so the skill is certain to fire when it is
  // allowed to.
  Registry().heirloom_treasureTimeRate = 101;
  EXPECT_EQ(SkillNotices(NextYear()), 1);
  // Now there is news, which keeps the watch from acting although its chance is unchanged. The age
  // was held at 20 for the first year and moves on to 21 here.
  for (ItemData& good : Registry().itemDatas) good.p_Low = 100;
  EXPECT_EQ(SkillNotices(NextYear()), 0);
  EXPECT_EQ(Registry().year, 21);
  NextYear();
  EXPECT_EQ(Registry().year, 22);
}

TEST_F(HeirloomLifeTest, TheKnotDealsOneMorePartnerIfThereIsOne) {
  Carry(1002);
  const auto markAll = [](bool eligible) {
    for (const auto& [id, partner] : Registry().Appointment_Persons_Datas) partner->tag_belongHeirloom = eligible;
  };
  markAll(false);
  BeginLife();
  const auto& dealt = Registry().m_AppointmentController->listDefaultIsShow;
  // The size is copied, because dealt refers to the live list, which the next life deals again.
  const std::size_t usual = dealt.size();
  markAll(true);
  NextLife();
  EXPECT_EQ(dealt.size(), usual + 1);
}

TEST_F(HeirloomLifeTest, TheTeapotOffersItsGiftUntilItIsTakenAndThenBringsIdleYears) {
  Carry(1004);
  Registry().heirloom_treasureIdleAboutRate = 100;
  BeginLife();
  TurnUntil("HeirloomGiftDialog");
  // The idle skill is at 100%, but it has to wait until the gift is taken.
  EXPECT_FALSE(ThePlayer().tag_idleAbout);
  random.QueueReals({9.9f});  // the lighter entry comes first, and the weightless one not at all
  Press("btnCar");
  DismissAll();
  EXPECT_EQ(Bag().CountOf(Knapsack_Payment::Car, 1008), 1);

  NextYear();
  EXPECT_TRUE(ThePlayer().tag_idleAbout);
  // With the chance gone the flag must fall back, which shows that an idle year lasts for that
  // year alone.
  Registry().heirloom_treasureIdleAboutRate = -1;
  EXPECT_EQ(SkillNotices(NextYear()), 0);
  EXPECT_FALSE(ThePlayer().tag_idleAbout);

  NextLife();
  TurnUntil("HeirloomGiftDialog");
  Press("btnHouse");
  EXPECT_EQ(Bag().GetKnapsackValues(), 1'000'000);
}

TEST_F(HeirloomLifeTest, TheTeapotFoundsACompanyForFreeOrKeepsItsOfferOpen) {
  Carry(1004);
  BeginLife();
  const Money cash = ThePlayer().money;
  IndustryData& onlyCandidate = Registry().IndustryDatas[1];
  // With its one candidate hidden there is no company to found. The choice must then not use up
  // the offer, which returns the next year.
  onlyCandidate.tag_show = false;
  TurnUntil("HeirloomGiftDialog");
  Press("HeirloomGiftDialog/btnCompany");
  DismissAll();
  EXPECT_FALSE(ThePlayer().ifHasIndustryForAppointment());

  onlyCandidate.tag_show = true;
  TurnUntil("HeirloomGiftDialog");
  Press("HeirloomGiftDialog/btnCompany");
  EXPECT_EQ(ThePlayer().m_IndustryBuyData[1].total_Count, 100'000);
  EXPECT_EQ(ThePlayer().money, cash);
}

TEST_F(HeirloomLifeTest, TheConchBuysTheWholeWarehouseAtFourTimesItsCost) {
  Carry(1005);
  Registry().heirloom_treasureRagingStormRate = 100;
  BeginLife();
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_heirloomRagingStormIncomeNoGoods")));

  // Ten pieces at 50 cost 500, and four times that is the 2,000 expected below. The money is set
  // to 0 before the sale so that the proceeds stand alone.
  ThePlayer().BuyItemToPackForAppointment({Registry().itemDatas[0], 10, 50});
  NextYear();
  EXPECT_EQ(ThePlayer().item_CurrentCount, 10) << "the offer was turned down";
  ThePlayer().money = 0;
  TurnUntil("SellAllDialog");
  Press("btnSellAll");
  EXPECT_EQ(ThePlayer().money, 2'000);
  EXPECT_EQ(ThePlayer().item_CurrentCount, 0);
}

TEST_F(HeirloomLifeTest, TheAbacusRaisesLuckyOpenIndustriesWithOneNotice) {
  Carry(1006);
  BeginLife();
  Registry().year = 21;
  const auto& rows = Registry().m_IndustryController->m_IndustryTypes;
  for (const int open : {1, 2, 3}) rows[open].m_State = IndustryState::open;
  // A copy, not a reference, so the old prices survive the raise.
  const std::vector<IndustryData> before = Registry().IndustryDatas;
  // One draw goes to a row, closed ones included. Row 0 draws 0 but is not open, row 1 draws 10
  // and just hits, row 2 misses with 10.1 and row 3 hits with 0. So rows 1 and 3 rise by 15%,
  // under a single notice.
  random.QueueReals({0, 10, 10.1f, 0});
  Registry().m_UIController->m_HeirloomSpecialEvent->HeirloomSkill_1006();

  for (const int i : {0, 1, 2, 3}) EXPECT_EQ(rows[i].currentPrice, before[i].currentPrice * (i % 2 ? 1.15f : 1)) << i;
  Hints().ShowHintText();
  EXPECT_EQ(SkillNotices(DismissAll()), 1);
}

}  // namespace
}  // namespace qianfan
