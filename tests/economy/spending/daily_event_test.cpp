/*
 * Plays daily events through the game's own dialogs with scripted random draws, and checks what
 * they do to money, reputation, rooms, goods, industry prices and property. The fixture swaps in
 * two small tables before it starts a life, so the expected numbers can be worked out from the
 * rows below. Trigger queues the draws and runs the event step, a test then presses the answer and
 * result buttons, and DismissAll clears the screen for the next case. The later tests skip the
 * dialogs and run special event codes directly.
 */
#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/daily_events/daily_event_controller.h"
#include "economy/daily_events/daily_event_special_event.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/shop_controller.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class DailyEventTest : public GameTest {
 protected:
  DailyEventTest() {
    // Fills the outcome columns of an answer that leads to none. Such an event takes two draws
    // instead of three.
    const std::string noOutcomes = "no,,0,0,0,0,,,,0,0,0,0,,";
    const std::string plainAnswers = "好,0,0,0,,," + noOutcomes + ",不,0,0,0,,," + noOutcomes + "\n";
    // Sections start at reputation 0, 100 and 500, with trigger rates of 30, 50 and 100.
    UseTable("DailyEvent_Reputation_TriggerRate_data", "header\n1,0,30\n2,100,50\n3,500,100");
    // Yes costs 5,000 and gives ten rooms; its outcomes are a loss with five more rooms, or a gain.
    UseTable("DailyEvent_Reputation_Content_data",
             "header\n1,赌局,0,1,押,-5000,2,-3,送仓库,1003,yes,输,30,-20000,-1,0,再送,1005,赢,70,8000,0,0,,,"
             "走,100,4,0,,," +
                 noOutcomes + "\n2,甲,100,1," + plainAnswers + "3,乙,100,0," + plainAnswers + "4,丙,100,3," +
                 plainAnswers);
    StartInLife();
  }

  // The turn's own step, so that the draws are this rule's alone.
  void Trigger(std::initializer_list<std::int64_t> draws) {
    // Draws left over would mean that the rule stopped earlier than the test expects, so the queue
    // must be empty before any answer is pressed.
    random.Queue(draws);
    Registry().m_UIController->dailyEventController->TriggerDailyEvent();
    EXPECT_TRUE(random.queueEmpty());
    Hints().ShowHintText();
  }
  // An empty text stands for no event on screen, so a test can compare one value in both cases.
  std::string Story() { return Shows("txEventContent") ? TextOf("txEventContent") : ""; }
};

TEST_F(DailyEventTest, ReputationPicksTheSectionAndWeightsPickTheEvent) {
  const auto storyAt = [this](int reputation, std::initializer_list<std::int64_t> draws) {
    ThePlayer().reputation = reputation;
    Trigger(draws);
    const std::string story = Story();
    // Without this the dialog would still be up for the next call, which would read the old story.
    DismissAll();
    return story;
  };
  // Below the first section's 0 there is no section, so not even the rate is drawn.
  EXPECT_EQ(storyAt(-1, {}), "");
  // Draws count from 0, so with a rate of 30 the numbers 0 to 29 hit and 30 is the first miss.
  EXPECT_EQ(storyAt(99, {30}), "");
  // 49 is the last hit at a rate of 50. The weights 1, 0 and 3 then give draw 0 to the first event
  // and draw 1 to the third, while the middle one has no chance.
  EXPECT_EQ(storyAt(150, {49, 0}), "甲");
  EXPECT_EQ(storyAt(150, {49, 1}), "丙");
  EXPECT_EQ(storyAt(500, {0}), "") << "a section without events must not replay the last one";
}

TEST_F(DailyEventTest, ComesAfterTheYearsNewsAndItsOutcomeLetsTheQueueGoOn) {
  Registry().DailyEvent_Reputation_TriggerRate_Datas[0].rate = 100;
  Registry().year = 24;
  Press("btnNextYear");
  // The event waits behind the year's other dialogs, so its text must not show yet.
  EXPECT_EQ(Story(), "");
  DismissUntil("DailyEventDialog");
  Press("btnYes");
  // Queued while the outcome is on screen, this hint must wait for btnOk and then be the only
  // thing left.
  Hints().ShowOtherInformEventHint("后话", true);
  Press("btnOk");
  EXPECT_EQ(DismissAll(), Lines{"后话"});
}

TEST_F(DailyEventTest, AnAnswerAndItsOutcomeBothApply) {
  struct Case {
    Money cash;
    int roll;
    Money cashAfter;
    int reputation;
    int rooms;
  };
  // First case: 5,000 - 5,000 - 20,000 = -20,000 in cash, 10 + 2 - 1 = 11 reputation and 100 + 10
  // + 5 = 115 rooms. With no cash at all the answer's price and reputation are left out, yet its
  // ten rooms and the outcome still come.
  for (const Case& c : {Case{5'000, 30, -20'000, 11, 115},  // the first outcome has 31 chances, and may overdraw
                        {5'000, 31, 8'000, 12, 110},
                        {0, 31, 8'000, 10, 110}}) {  // without money the answer itself changes nothing
    ThePlayer().money = c.cash;
    ThePlayer().reputation = 10;
    ThePlayer().item_MaxCount = 100;
    // The draws are for the rate, the event and the outcome. Trigger expects all three to be used
    // up, so the outcome is settled before the player answers.
    Trigger({0, 0, c.roll});
    Press("btnYes");
    EXPECT_EQ(TextOf("txResultTitle"), Tr(c.roll <= 30 ? "tx_ui_eventResultOne" : "tx_ui_eventResultTwo"));
    EXPECT_EQ(ThePlayer().money, c.cashAfter);
    EXPECT_EQ(ThePlayer().reputation, c.reputation);
    EXPECT_EQ(ThePlayer().item_MaxCount, c.rooms);
    DismissAll();
  }
}

TEST_F(DailyEventTest, ARefusedAnswerChangesNothingAndLosesTheEvent) {
  struct Case {
    Money cash;
    bool ill;
    bool idle;
    const char* why;
  };
  // 4,999 is one short of the answer's price. Each case sets all three conditions, so none carries
  // over from the case before.
  for (const Case& c : {Case{4'999, false, false, "tx_code_NotEnoughMoney_tip"},
                        {9'000, true, false, "tx_code_illDonothing"},
                        {9'000, false, true, "tx_code_heirloomIdleAboutAct"}}) {
    ThePlayer().money = c.cash;
    Registry().isill = c.ill;
    ThePlayer().tag_idleAbout = c.idle;
    Trigger({0, 0, 0});
    Press("btnYes");
    // The dialog closes although nothing was applied, so the player cannot answer again.
    EXPECT_FALSE(Shows("DailyEventDialog"));
    EXPECT_TRUE(Mentions(DismissAll(), Tr(c.why)));
    EXPECT_EQ(ThePlayer().money, c.cash);
    EXPECT_EQ(ThePlayer().item_MaxCount, 100);
  }
}

TEST_F(DailyEventTest, GoodsAreGivenFreeOrPaidOutWhenTheLifeDoesNotTradeThem) {
  using enum ItemName;
  const std::tuple<int, ItemName, int> gifts[] = {{1001, White, 10},  {1002, Jade, 15},   {1004, Phone, 15},
                                                  {2005, Phone, 100}, {2006, Domain, 30}, {3004, BTC, 20}};
  Player& player = ThePlayer();
  // Goods must arrive with no cash in hand, which shows that they are not bought.
  player.money = 0;
  for (const auto& [code, good, units] : gifts) {
    // The list and its count are cleared together, so that earlier gifts neither take up room nor
    // add to the next one's units.
    player.m_Items.clear();
    player.item_CurrentCount = 0;
    DailyEvent_SpecialEvent::Run(code);
    ASSERT_EQ(player.m_Items.size(), 1) << code;
    EXPECT_EQ(player.m_Items[0].data->m_ItemName, good);
    EXPECT_EQ(player.m_Items[0].count, units);
  }

  // Without this entry the life does not trade what code 1001 gives, and each run pays 23,000 in
  // cash instead.
  Registry().itemMidDatas.erase(1005);
  DailyEvent_SpecialEvent::Run(1001);
  DailyEvent_SpecialEvent::Run(1001);
  Hints().ShowHintText();
  EXPECT_EQ(player.money, 2 * 23'000);
  EXPECT_EQ(DismissAll().size(), 1) << "it is explained once in a life";
}

TEST_F(DailyEventTest, IndustryPricesRiseByAnAmount) {
  // In the table's order: games, estate, electronics, drinks, online.
  const std::pair<int, std::array<float, 5>> cases[] = {{2001, {0.3f}},
                                                        {2002, {0, 0, 0, 0.3f}},
                                                        {2003, {0, 0, 0.3f}},
                                                        {3001, {0, 0, 0, 0, 2}},
                                                        {3003, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}}};
  for (const auto& [code, rises] : cases) {
    // A copy taken for each code, because the rises of the earlier codes stay in the prices.
    const std::vector<IndustryData> before = Registry().IndustryDatas;
    DailyEvent_SpecialEvent::Run(code);
    for (std::size_t i = 0; i < rises.size(); ++i) {
      const float shown = Registry().m_IndustryController->m_IndustryTypes[i].currentPrice;
      EXPECT_EQ(shown, before[i].currentPrice + rises[i]) << code;
    }
  }
}

TEST_F(DailyEventTest, OtherCodesGivePropertyOrDoubleTheMarket) {
  const Money wealth = ThePlayer().GetTotalMoney();
  // A reference, so that the last check sees the new price, while the old one is copied below.
  const Item_Shop& offer = Registry().m_ShopCtrl->m_ShopItems[0];
  const int price = offer.price;
  for (const int code : {2004, 3002, 4001, 9999}) DailyEvent_SpecialEvent::Run(code);

  EXPECT_EQ(Bag().CountOf(Knapsack_Payment::Car, 1006), 1);
  EXPECT_EQ(Bag().CountOf(Knapsack_Payment::DwellingHouse, 1007), 1);
  EXPECT_EQ(ThePlayer().GetTotalMoney(), wealth + 1'400'000);
  EXPECT_EQ(ThePlayer().reputation, 12 + 15);
  EXPECT_EQ(offer.price, 2 * price);
  // The other codes account for the car, the house and the doubled prices, and one is left to be
  // logged as an error.
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace qianfan
