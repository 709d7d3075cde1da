/*
 * Checks funding of research projects, whose progress is kept by a server and outlives the
 * player's life. A request goes out when a project is funded, and money, health and reputation
 * change only when the awaited reply arrives in time. Some tests let the test service answer after
 * Run; others take it down and hand replies to the link themselves, which gives control over their
 * order and number.
 */
#include "company/bbc_controller.h"
#include "company/research/bbc_research_controller.h"
#include "company/research/payment_easter_egg.h"
#include "services/services_host.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class ResearchTest : public GameTest {
 protected:
  static constexpr Money kCash = 100'000'000;

  ResearchTest() {
    StartInLife();
    EnterCompany();
  }

  void EnterCompany() {
    ThePlayer().money = kCash;
    NextYear();
    // Set again after the year, so that amounts are counted from exactly kCash.
    ThePlayer().money = kCash;
    ThePlayer().Recover();
    Press("BBC_Button");
  }

  void OpenTab() {
    // Switches the page directly, because the button that leads to it is not shown.
    Registry().m_BBCController->Switch(BBCState::research, true);
    Run(0.5);
    Press("m_ResearchList/0");
  }

  void Fund() {
    Press("m_ResearchList/0/research_Btn");
    Press("researchButton");
  }

  // Hands over a reply as if the server had sent it. The doubled braces are literal ones for
  // Format.
  static void Reply(int projectId, int state) {
    Registry().m_BBCController->m_ResearchController.link.OnRecieve(
        Format(R"({{"err":"ok","type":"research","projectId":{0},"state":{1},"progress":12.5}})", projectId, state));
  }

  Payment_EasterEgg& OpenEntry() {
    auto& entry = *static_cast<Payment_EasterEgg*>(game().scene().root().Find("EasterEgg"));
    entry.listEasterEgg.Add(entry, Registry().ResearchData_List.front());
    entry.Show();
    return entry;
  }
};

TEST_F(ResearchTest, TheServerKeepsAProjectsProgressUntilItIsComplete) {
  EXPECT_FALSE(Shows("research_btn"));
  OpenTab();
  int attempts = 0;
  // Funds until the button disappears on completion. The limit of 200 ends the loop if that never
  // happens, and health is restored each time because an attempt costs some.
  for (; attempts < 200 && Shows("research_Btn"); ++attempts) {
    ThePlayer().Recover();
    Fund();
    Run(0.5);
    Press("BBC_ResearchTip/btnOk");
  }
  EXPECT_EQ(ThePlayer().money, kCash - 1'000 * attempts);

  StartInLife();
  EnterCompany();
  OpenTab();
  EXPECT_EQ(TextOf("m_ResearchList/0/txProgress"), "100 %");
  EXPECT_EQ(TextOf("m_ResearchList/1/txProgress"), "0 %");
  EXPECT_EQ(TextOf("researcherName_Text"), Profile().name);
  EXPECT_EQ(TextOf("people_researchCount_Text"), "1");
  EXPECT_FALSE(Shows("research_Btn"));
}

TEST_F(ResearchTest, OnlyTheAwaitedReplyChargesAndOnlyForARealAttempt) {
  OpenTab();
  Services().SetDown(true);
  for (const auto& [state, charged] : {std::pair{1, true}, {-1, true}, {0, false}, {7, false}}) {
    ThePlayer().money = kCash;
    ThePlayer().ResetReputation();
    ThePlayer().Recover();
    // Four replies surround one request: one too early, one for another project, the awaited one,
    // and a repeat. Only the third may count.
    Reply(1, state);
    Fund();
    Reply(2, state);
    Reply(1, state);
    Reply(1, state);
    EXPECT_EQ(ThePlayer().money, charged ? kCash - 1'000 : kCash) << state;
    EXPECT_EQ(ThePlayer().reputation, charged ? 20 : 0) << state;
    EXPECT_EQ(ThePlayer().health, charged ? 98 : 100) << state;
    Press("BBC_ResearchTip/btnOk");
  }
}

TEST_F(ResearchTest, AReplyAfterTheTimeLimitCostsNothing) {
  OpenTab();
  Services().SetDown(true);
  Fund();
  // Longer than the wait for a reply, so the request has been given up by the time the answer
  // comes.
  Run(1.2);
  Reply(1, 1);
  EXPECT_EQ(ThePlayer().money, kCash);
  EXPECT_EQ(DismissAll(), Lines{Tr("tx_code_ResearchNoNet_tip")});
}

TEST_F(ResearchTest, TooLittleCashSendsNothing) {
  OpenTab();
  ThePlayer().money = 999;
  Fund();
  // Leaves time for an answer or a time-out to show itself; the cash tip must remain the only
  // message.
  Run(2);
  EXPECT_EQ(DismissAll(), Lines{Tr("tx_code_NotEnoughMoney_tip")});
  EXPECT_EQ(ThePlayer().money, 999);
}

TEST_F(ResearchTest, TheSpendingEntryChargesOnceThoughBothScreensHearTheReply) {
  OpenEntry();
  Run(0.5);
  Press("listEasterEgg/0");
  Press("researchButton");
  Run(0.5);
  Press("objFeedback/btnOk");
  EXPECT_EQ(ThePlayer().money, kCash - 1'000);

  Press("BtnDonationMsg");
  Run(2);
  EXPECT_TRUE(Mentions(DismissAll(), "贡献了20,000,000"));
}

TEST_F(ResearchTest, TheSpendingEntrySaysWhenTheServerIsAway) {
  Services().SetDown(true);
  OpenEntry();
  Run(1.2);
  EXPECT_EQ(DismissAll(), Lines{"网络不稳定,获取科研进度失败"});
}

TEST_F(ResearchTest, TotalsAreCutInSinglePrecisionAndDatesAreLocal) {
  EXPECT_EQ(ConvertMoney(123'956'789, 100'000'000), "1.23" + Tr("tx_code_unitE"));
  // In single precision 99,999,999 becomes 100,000,000, hence 1 and not 0.99.
  EXPECT_EQ(ConvertMoney(99'999'999, 100'000'000), "1" + Tr("tx_code_unitE"));
  // 16 hours after the epoch it is midnight of 2 January at UTC+8, but still 1 January in UTC.
  EXPECT_EQ(BBC_Research::GetDateTime(16 * 3'600), "1970年01月02日") << "dates are written as in the privacy policy";
}

}  // namespace
}  // namespace qianfan
