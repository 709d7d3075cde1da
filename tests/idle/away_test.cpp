/*
 * Checks what the idle business earns while the player is away, whether the game is minimised,
 * closed or asleep, or a life is being played. Run lets game time pass, while Minimise and
 * CloseFor stand for an absence of the given seconds. An absence usually ends in an offer that is
 * paid when its dialog is dismissed, so tests set the purse to 0 first and read it after the
 * claim. The managed stall earns about 1 a second, which makes the sums easy to follow.
 */
#include <functional>

#include "idle/idle_test.h"

namespace qianfan {
namespace {

class IdleAwayTest : public IdleTest {
 protected:
  // Takes what is on offer, if anything is.
  double PurseAfterClaim() {
    DismissAll();
    return Stage().income;
  }
  void BuyMultiplierTime() {
    Press("btnMulTime");
    Press("btnAD");
    WatchAd();
    DismissAll();
  }
};

TEST_F(IdleAwayTest, AnHourPaysTheSameHoweverItPasses) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"running", [this] { Run(3600, 10); }},
      {"minimised", [this] { Minimise(3600); }},
      {"closed", [this] { CloseFor(3600); }},
      {"asleep",
       [this] {
         // The clock jumps with neither a frame nor a pause to announce it; the empty Minimise
         // then gives the game a chance to notice.
         clock.now += std::chrono::hours(1);
         Minimise(0);
       }},
      {"asleep while minimised, then quit",
       [this] {
         // The pause comes before the jump, and the game is closed without having resumed.
         game().Pause(true);
         clock.now += std::chrono::hours(1);
         CloseFor(0);
       }},
  };
  StartWithManagedStall();
  Press("close_Btn");
  for (const auto& [name, passAnHour] : ways) {
    Stage().income = 0;
    Idle().Save();
    passAnHour();
    EXPECT_NEAR(PurseAfterClaim(), 3600, 25) << name;
    // Leaves and returns twice with no time passing. A period still on record would be paid again
    // and nearly double the sum.
    Minimise(0);
    CloseFor(0);
    EXPECT_NEAR(PurseAfterClaim(), 3600, 45) << name << " must count only once";
  }
}

TEST_F(IdleAwayTest, ACrashOffTheIdleScreenKeepsWhatWasEarned) {
  StartWithManagedStall();
  Press("close_Btn");
  Run(88);
  // Taken before Quit, which may save once more, and put back afterwards, so the next start finds
  // what a crash would have left.
  const std::string onDisk = store->GetString(PlayerPrfsTools::kKey);
  Quit();
  store->SetString(PlayerPrfsTools::kKey, onDisk);
  ReachTitle();
  EXPECT_GE(Stage().income, 80) << "in the purse, not in an offer that may go unclaimed";
  EXPECT_NEAR(PurseAfterClaim(), 95, 10);
}

TEST_F(IdleAwayTest, AnAbsencePaysFromFortySecondsUpToADayWithCyclesRoundedToNearestPlusOne) {
  // 39 seconds pay nothing, 40 pay five cycles of 10 and 51 pay six. A clock set back pays
  // nothing, and 30 hours pay about as much as one day.
  const std::pair<int, double> cases[] = {{39, 0}, {40, 50}, {-7200, 0}, {51, 60}, {30 * 3600, 86'490}};
  StartWithManagedStall();
  for (const auto& [seconds, paid] : cases) {
    Stage().income = 0;
    // Gives each case the same progress in the running cycle.
    Item(0).surplusSec = 5;
    Minimise(seconds);
    EXPECT_EQ(PurseAfterClaim(), paid) << seconds;
  }
}

TEST_F(IdleAwayTest, AnUnmanagedItemOnlyBecomesReady) {
  StartIdling();
  Buy(0);
  Minimise(3600);
  Run(0.1);
  // The hour adds nothing to the purse; one finished cycle waits to be collected.
  EXPECT_EQ(PurseAfterClaim(), 98);
  EXPECT_TRUE(CanPress(Row(0, "btnCollect")));
}

TEST_F(IdleAwayTest, SettingTheClockBackAndForthEarnsNothing) {
  StartWithManagedStall();
  CloseFor(-7200);
  EXPECT_FALSE(Shows("IdleOfflineDialog"));
  // After 7,200 seconds back and 7,100 forward the clock is still 100 short of where it was, so no
  // time is owed.
  CloseFor(7100);
  EXPECT_FALSE(Shows("IdleOfflineDialog"));
}

TEST_F(IdleAwayTest, DiamondsTripleTheOfferAndItIsPaidOnce) {
  StartWithManagedStall();
  Minimise(100);
  // One short of the price of 10, so the offer stays open and unpaid.
  Profile().diamond = 9;
  PayWithDiamonds();
  Press("btnOk");
  EXPECT_EQ(Stage().income, 0);

  Profile().diamond = 25;
  PayWithDiamonds();
  EXPECT_FALSE(Shows("IdleCoins")) << "they fly only for the offer at the start";
  Idle().m_OnHookOfflineIncome.ShowOfflineIncome();
  // Asks for the tripled payment once more; the purse must stay at 3 times 100.
  Idle().m_OnHookOfflineIncome.OK_GetMulOfflineIncome_AD();
  EXPECT_EQ(PurseAfterClaim(), 300);
  EXPECT_EQ(Profile().diamond, 15);
}

TEST_F(IdleAwayTest, AVideoTriplesTheOfferAndASkippedOneLeavesItOpen) {
  StartWithManagedStall();
  Minimise(10'000);
  Press("btnAD");
  // A skipped video pays nothing, and the dialog must still accept a second try.
  Press("btnSkip");
  Run(1);
  Press("IdleOfflineDialog/btnAD");
  WatchAd();
  EXPECT_NEAR(Stage().income, 30'000, 50);
  EXPECT_FALSE(Shows("IdleOfflineDialog"));
}

TEST_F(IdleAwayTest, MultiplierTimeCoversOnlyItsOwnPartOfAnAbsence) {
  StartWithManagedStall();
  BuyMultiplierTime();
  Stage().income = 0;
  const float stock = Idle().m_OnHookMulTime.MulTimeSurplus();
  CloseFor(3600);
  EXPECT_NEAR(PurseAfterClaim(), 5 * 3600, 100);

  Stage().income = 0;
  CloseFor(7200);
  // The first hour used 3,600 seconds of the stock. With a stock of 7,200, the next two hours
  // would hold 3,600 seconds at five times the income and 3,600 at the plain rate.
  EXPECT_NEAR(PurseAfterClaim(), 5 * (stock - 3600) + (10'800 - stock), 120);
  EXPECT_EQ(Idle().allExAddition, 1);
}

TEST_F(IdleAwayTest, MultiplierTimeIsCappedAndAlsoEndsOffTheIdleScreen) {
  StartWithManagedStall();
  Idle().m_OnHookMulTime.SetMulTimeSurplus(28'000);
  BuyMultiplierTime();
  // The bought time would go past the limit, so the stock stops at 28,800 seconds, or 8 hours.
  EXPECT_NEAR(Idle().m_OnHookMulTime.MulTimeSurplus(), 28'800, 5);

  Press("close_Btn");
  Idle().m_OnHookMulTime.SetMulTimeSurplus(32);
  // Takes 30 of the 32 seconds, so the factor of 5 still holds until the 2 seconds run below.
  Minimise(30);
  EXPECT_EQ(Idle().allExAddition, 5);
  Run(2);
  EXPECT_EQ(Idle().allExAddition, 1);
}

TEST_F(IdleAwayTest, AbsencesDuringALifeWaitForItsEndOrForTheNextStart) {
  StartWithManagedStall();
  Press("close_Btn");
  BeginLife();
  Minimise(50);
  Minimise(20);
  EXPECT_FALSE(Shows("IdleOfflineDialog"));
  Retire();
  Press("Ok_Button");
  // The absences of 50 and 20 seconds are offered together as 70.
  EXPECT_EQ(TextOf("IdleOfflineDialog/txTime"), Tr("tx_code_OnHookOfflineTime", "00:01:10"));
  DismissAll();

  BeginLife();
  Minimise(3600);
  Run(40);
  // Clears what was earned during the life, so the hour away is all that counts after the restart.
  Stage().income = 0;
  CloseFor(0);
  EXPECT_NEAR(PurseAfterClaim(), 3600, 25);
}

}  // namespace
}  // namespace qianfan
