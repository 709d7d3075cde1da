/*
 * Covers how the player meets, dates, marries and leaves partners, along with the paid lottery
 * that finds new ones and the hospital panel. Partners move between the list of acquaintances, the
 * lottery's pool and marriage, and the tests read these through the page, the registry and the
 * player. Balances are often set to the edge of a rule, so that a single coin decides between
 * success and refusal.
 */
#include "engine/base/text.h"
#include "family/family_test.h"
#include "family/partners/payment_recreation_roll_fere.h"

namespace qianfan {
namespace {

class DatingTest : public FamilyTest {
 protected:
  Lines Acquaintances() {
    Press("tabAppointment");
    Lines names;
    for (const Node* row : RowsOf("tfPersonContent"))
      names.push_back(static_cast<ui::Text*>(row->Find("txName"))->text());
    return names;
  }
  static Lines Pool() {
    Lines names;
    for (const Appointment_Person* entry : Registry().Appointment_FactRollPersons_Datas) names.push_back(entry->name);
    return names;
  }
  static Payment_Recreation_RollFere& Lottery() { return *ThePlayer().m_Payment_Recreation_RollFere; }
  Lines DrawAt(float point) {
    Press("tabSpending");
    Press("btnRollFere");
    random.QueueReals({point});
    Press("btnSure");
    return DismissAll();
  }
  static std::string Meeting(const char* name) { return Tr("tx_code_MeetPersonTip", name, "hello"); }
};

TEST_F(DatingTest, DatesLeadToAWeddingThatMustLeaveCashOver) {
  // Half price makes a date 500, so 1,500 pays for three, down to nothing. Feeling gains 33 each
  // time, and the wedding lifts 99 to 100.
  ThePlayer().discountForAssociate = 50;
  ThePlayer().money = 1'500;
  for (const char* feeling : {"33", "66", "99"}) {
    Visit(1001);
    Press("btnSure");
    EXPECT_EQ(TextOf("tfPersonContent/0/txFeeling"), feeling);
  }
  EXPECT_EQ(ThePlayer().money, 0);

  // The wedding costs 500, and having exactly that is refused.
  ThePlayer().money = 500;
  Visit(1001);
  Press("btnMarry");
  EXPECT_TRUE(Shows("objNotEnough"));
  Press("close_Btn");
  ThePlayer().money = 501;
  Visit(1001);
  Press("btnMarry");

  EXPECT_EQ(ThePlayer().fere, FindPartner(1001));
  EXPECT_EQ(ThePlayer().money, 1);
  EXPECT_EQ(ThePlayer().marriredTime, 1);
  EXPECT_EQ(ThePlayer().m_RecordList.back(), Tr("tx_code_merryRecord", 20, "P1001"));
  EXPECT_EQ(TextOf("tfPersonContent/0/txFeeling"), "100");
}

TEST_F(DatingTest, FeelingStaysWithinItsRangeAndADateNeedsItsPrice) {
  Appointment_Person& partner = *FindPartner(1001);
  partner.goodFeeling_Min = -5;
  // 3 - 5 stops at 0 and 90 + 33 at 99, so a date does not reach the 100 that a wedding gives.
  for (const auto& [before, draw, after] : {std::array{3, -5, 0}, {90, 33, 99}}) {
    partner.curGoodFeeling = before;
    Visit(1001);
    random.Queue({draw});
    Press("btnSure");
    EXPECT_EQ(partner.curGoodFeeling, after);
  }
  ThePlayer().money = 999;
  Visit(1002);
  EXPECT_EQ(TextOf("txCost"), Tr("tx_appointcost", "1000")) << "a date's price has no separators";
  Press("btnSure");
  EXPECT_TRUE(Shows("objNotEnough"));
  EXPECT_EQ(FindPartner(1002)->curGoodFeeling, 0);
  EXPECT_EQ(ThePlayer().money, 999);
}

TEST_F(DatingTest, RefusalsSayWhyAndAFormerSpouseMayBeAskedAgain) {
  const auto refusal = [this] {
    const std::string words = TextOf("txRejectHint");
    Press("close_Btn");
    return words;
  };
  Propose(1002);
  EXPECT_EQ(refusal(), "no\nnot yet");
  Propose(1001);
  Press("btnMarry");
  Visit(1001);
  EXPECT_EQ(refusal(), Tr("tx_code_merryed"));
  Visit(1002);
  EXPECT_EQ(refusal(), Tr("tx_code_rejectMerry"));

  OpenSpousePage();
  EXPECT_EQ(TextOf("txFereProperty"), "perk");
  DivorceSpouse();
  EXPECT_TRUE(Shows("txNoOne"));
  EXPECT_EQ(Acquaintances(), Lines{"P1002"});
  Visit(1001);
  EXPECT_TRUE(CanPress("btnMarry"));
}

TEST_F(DatingTest, EachLifeDealsAfreshAndRefillsThePoolWithThoseWhoMayBeDrawn) {
  EXPECT_EQ(Acquaintances(), (Lines{"P1001", "P1002"}));
  EXPECT_EQ(Pool(), (Lines{"P1003", "P1004", "P1005", "P2009", ""}));
  Propose(2007);
  Press("btnMarry");
  // Keeps P1001 out of the refilled pool, while the next line lets P4002 in.
  FindPartner(1001)->rollWeight = -1;
  FindPartner(4002)->tag_BelongOnHook = false;
  // Index 2 of P1001 to P1005 is P1003, and index 2 of the four left is P1004. These two are dealt
  // as the new acquaintances.
  random.Always(0, 5, 2);
  random.Always(0, 4, 2);
  Live();

  EXPECT_EQ(Acquaintances(), (Lines{"P1003", "P1004"}));
  EXPECT_EQ(Pool(), (Lines{"P1005", "P2009", "P1002", "P4002", ""}));
  EXPECT_EQ(ThePlayer().fere, nullptr);
  EXPECT_EQ(FindPartner(2007)->curGoodFeeling, 0);
}

// The bands are 1003 from 0, 1004 from 10, 1005 from 20, 2009 from 30 and nobody from 40.
TEST_F(DatingTest, TheLotteryFindsEachPartnerOnceAtARisingPrice) {
  ThePlayer().money = 10'000'000;
  Lottery().ReaddNullFereWeight(0);
  const std::string miss = Tr("tx_code_loseRollTip");
  // 79 lies in nobody's band, which runs from 40 to 80, yet the first draw still finds P1003.
  EXPECT_TRUE(Mentions(DrawAt(79), Meeting("P1003"))) << "the first draw is helped";
  // P1003's band stays in place after the meeting but now misses, so the bands behind it do not
  // shift.
  EXPECT_TRUE(Mentions(DrawAt(9.9f), miss));
  EXPECT_TRUE(Mentions(DrawAt(40), miss));
  // The price rises by 60% a draw, and a miss costs money just as a meeting does.
  EXPECT_EQ(ThePlayer().money, 10'000'000 - 20'000 - 32'000 - 51'200);
  EXPECT_TRUE(Mentions(DrawAt(10), Meeting("P1004")));
  EXPECT_EQ(DrawAt(25), Lines{}) << "the captain cannot be met this way";
  EXPECT_TRUE(Shows("objAppointmentRedPoint"));
  EXPECT_EQ(Acquaintances(), (Lines{"P1004", "P1003", "P1001", "P1002"}));
  EXPECT_EQ(Profile().playboy, 5);

  Live();
  // A new life brings the price back to 20,000 and, as with a wedding, holding exactly the price
  // is not enough.
  ThePlayer().money = 20'000;
  Lottery().ShowRollFereMsg();
  EXPECT_EQ(TextOf("txRollMoney"), StripMarkup(Tr("tx_code_RollMoneyPay", 20'000)));
  Press("btnSure");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_NotEnoughMoney_tip")));
  EXPECT_EQ(ThePlayer().money, 20'000);
}

TEST_F(DatingTest, NobodysBandShrinksToNothingAndGrowsBackFromThere) {
  // Partners fill 40 and nobody starts with 40 more. A rate of 40 takes off 16, which is 40% of
  // the full band: 64, 48, then 40 instead of 32. The last step adds 16 to an empty band and gives
  // 56, so no debt is carried over.
  for (const auto& [rate, end] : {std::array{40.0f, 64.0f}, {40, 48}, {40, 40}, {-40, 56}}) {
    Lottery().ReaddNullFereWeight(rate);
    EXPECT_NEAR(Lottery().allWeight, end, 0.001);
  }
}

TEST_F(DatingTest, AnEmptyPoolAlwaysMisses) {
  Registry().Appointment_FactRollPersons_Datas.clear();
  Lottery().SetData();
  EXPECT_TRUE(Mentions(DrawAt(0), Tr("tx_code_loseRollTip")));
}

TEST_F(DatingTest, TheHospitalPanelSellsFullHealthAtAPriceByAge) {
  Node& panel = *game().scene().root().Find("HospitalDialog");
  panel.Show();
  EXPECT_EQ(TextOf("notNeed_Text"), Tr("tx_code_notNeedHospital"));
  ThePlayer().health = 60;
  // One coin short leaves the health as it was, while the exact price of 2,192 is enough and
  // empties the purse.
  for (const auto& [cash, health] : {std::array{2'191, 60}, {2'192, 100}}) {
    Press("close_Btn");
    ThePlayer().money = cash;
    panel.Show();
    Press("btnTreat");
    EXPECT_EQ(ThePlayer().health, health);
  }
  EXPECT_EQ(ThePlayer().money, 0);
}

}  // namespace
}  // namespace qianfan
