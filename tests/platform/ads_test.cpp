#include "core/hints/game_hint_controller.h"
#include "economy/market/shop_controller.h"
#include "economy/top_up/add_money.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/msdk_manager.h"
#include "platform/platform_test.h"

namespace qianfan {
namespace {

class AdsTest : public PlatformTest {
 protected:
  void StartInSecondLife() {
    StartInLife();
    Profile().allRound = 1;
  }
  void OfferRetirement() {
    Registry().year = ThePlayer().year_Max;
    Press("btnNextYear");
  }
  void FallIll() {
    ThePlayer().GetIll();
    Hints().ShowHintText();
    DismissUntil("RecoveryOffer");
  }
  // Skips the video that is playing, and lets the load of the next one fail.
  void SkipAndRunOutOfVideos() {
    HouseAds::instance->nextLoad = HouseAds::Script{{{AdEvent::kLoadError}}};
    Press("btnSkip");
    Run(1);
  }
};

TEST_F(AdsTest, EveryKindPaysItsOwnRewardOnceAndIsReported) {
  StartAtTitle();
  std::vector<AdKind> paid;
  for (const AdKindRules& rules : AllAdKinds())
    Ads().Connect(rules.kind, [&paid, kind = rules.kind] { paid.push_back(kind); });

  for (const AdKindRules& rules : AllAdKinds()) {
    ASSERT_EQ(&RulesOf(rules.kind), &rules);
    Ads().m_AdSdkManager.ShowAd(rules.kind);
    WatchAd();
    EXPECT_EQ(std::exchange(paid, {}), std::vector{rules.kind});
    EXPECT_FALSE(rules.tag());
  }
  EXPECT_EQ(Tracked("ad_start").size(), 15);
  EXPECT_EQ(Tracked("ad_end").at(1), R"("event":"ad_end","ad_id":"FEDCBA9876543210FEDCBA9876543210",)"
                                     R"("ad_source":"电影院","channel":"desktop"})");
  PlayerPrfsTools::Instance().GetUserData();
  EXPECT_EQ(Profile().scienceTreeAdTime, 1);
  EXPECT_EQ(Profile().doublePointTimes_AD, 2);
  EXPECT_EQ(Profile().OnHookSpeedUpTime, 1);
}

TEST_F(AdsTest, ASkippedVideoGivesItsDialogBackAndIsNotPaidWithTheNext) {
  StartInLife();
  const int retirementAge = ThePlayer().year_Max;
  OfferRetirement();
  Press("btn_RetiredAD");
  EXPECT_FALSE(Shows("RetirementDialog"));
  Press("btnSkip");
  Press("RetirementDialog/close_Btn");
  Run(1);

  Press("btnCinema");
  Press("btnAD");
  WatchAd();
  EXPECT_EQ(Registry().movieTime, 4);
  EXPECT_EQ(ThePlayer().year_Max, retirementAge);
}

TEST_F(AdsTest, EveryFailureOfAShowGivesTheDialogBackUnpaid) {
  StartInLife();
  Press("btnCinema");
  const std::vector<HouseAds::Script> failures{{{{AdEvent::kRenderFailed}}},
                                               {{{AdEvent::kShowFailed}}},
                                               {{{AdEvent::kFillFailed}}},
                                               {{{AdEvent::kShown}, {AdEvent::kVideoError}}},
                                               {{{AdEvent::kShown}, {AdEvent::kRewardVerifyFailed}}},
                                               {.throws = true},
                                               {/* no answer at all */}};
  for (const HouseAds::Script& failure : failures) {
    if (!Ads().m_AdSdkManager.isRewardReady()) {
      Press("btnAD");
      EXPECT_EQ(TextOf("txContent"), WithAsciiCommas(Tr("tx_code_hasntCinemaTip")));
      Press("btnOk");
      Run(1);
    }
    HouseAds::instance->nextShow = failure;
    Press("btnAD");
    Run(3);
    ASSERT_TRUE(CanPress("CinemaDialog/btnAD")) << &failure - failures.data();
  }
  EXPECT_EQ(Registry().movieTime, kMovieTimes);
}

TEST_F(AdsTest, ALoadThatFailsIsGivenUpAtTheEleventhCheck) {
  StartAtTitle();
  int checks = 0;
  Ads().AddCheckEvent([&](float) { ++checks; });
  Press("btnWatchADGetTalent");
  SkipAndRunOutOfVideos();

  for (const int check : {10, 11}) {
    RunUntil([&] { return checks == check; });
    Press("btnWatchADGetTalent");
    EXPECT_EQ(TextOf("txOutsideHit"), Tr("tx_code_NoadForShow"));
    Press("btnOk");
    Run(HouseAds::kLoadSeconds);
    EXPECT_EQ(Ads().m_AdSdkManager.isRewardReady(), check == 11);
  }
}

TEST_F(AdsTest, FifteenVideosADayPayDiamondsWhateverTheVerifyFlag) {
  StartAtTitle();
  Profile().scienceTreeAdTime = 14;
  HouseAds::instance->nextShow =
      HouseAds::Script{{{.type = AdEvent::kRewardVerified, .verified = false}, {AdEvent::kClosed}}};
  Press("btnWatchADGetTalent");
  Run(1);
  EXPECT_EQ(Profile().diamond, 15);
  EXPECT_EQ(TextOf("txLeftTime"), Tr("tx_code_WatchADGetSciencePointLeftTime", 0));
  Press("btnOk");

  Press("btnWatchADGetTalent");
  EXPECT_EQ(TextOf("txOutsideHit"), Tr("tx_code_maxCinemaScienceTip"));
  Press("btnOk");

  clock.now += std::chrono::days(1);
  Run(1.5);
  Press("btnWatchADGetTalent");
  WatchAd();
  ReachTitle();
  EXPECT_EQ(Profile().diamond, 30);
}

TEST_F(AdsTest, RetirementIsPutOffByFiveYears) {
  StartInLife();
  const int age = ThePlayer().year_Max;
  OfferRetirement();
  Press("btn_RetiredAD");
  WatchAd();
  EXPECT_EQ(ThePlayer().year_Max, age + 5);
  EXPECT_EQ(Registry().year, age + 1);
  EXPECT_FALSE(Shows("RetirementDialog"));
}

TEST_F(AdsTest, TheCinemaPaysItsTierAndStopsAtFive) {
  StartInLife();
  ThePlayer().money = 1'000'000;
  Press("btnCinema");
  Press("btnAD");
  WatchAd();
  EXPECT_EQ(ThePlayer().money, 1'020'000);
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_addMoneyResult", "2.0", 10'000, 1)));
  EXPECT_EQ(TextOf("btnCinema"), "(4/5)");

  ThePlayer().money = -50'000;
  AddMoney::instance->SetUsesLeft(1);
  AddMoney::instance->NotMoneyWatchADAddMoney();
  WatchAd();
  EXPECT_EQ(ThePlayer().money, -20'000);
  DismissAll();
  AddMoney::instance->NotMoneyWatchADAddMoney();
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_watchcinamaOverTip")));
}

TEST_F(AdsTest, ADoubledGiftDoesNotComeBackWhenALaterVideoIsMissing) {
  StartInSecondLife();
  Registry().year = 29;
  Press("btnNextYear");
  DismissUntil("DecadeGiftDialog");
  const Money before = ThePlayer().money;
  const Money gift = 20'000 + TruncToLong(static_cast<double>(ThePlayer().GetTotalMoney()) * 0.03f);
  Press("btnDouble");
  WatchAd();
  DismissAll();
  EXPECT_EQ(ThePlayer().money, before + 2 * gift);

  FallIll();
  Press("btnAD");
  SkipAndRunOutOfVideos();
  Press("btnAD");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_hasntCinemaTip")));
  EXPECT_EQ(ThePlayer().money, before + 2 * gift);
  EXPECT_TRUE(Registry().isill);
}

TEST_F(AdsTest, RecoveryIsFreeInTheFirstLifeAndCostsAVideoLater) {
  StartInLife();
  for (const int finishedLives : {0, 1}) {
    Profile().allRound = finishedLives;
    ThePlayer().health = 0;
    FallIll();
    Press("btnAD");
    if (finishedLives > 0) WatchAd();
    EXPECT_FALSE(Registry().isill);
    EXPECT_EQ(ThePlayer().health, 100);
    EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_ui_code_healthHasRecovered")));
  }
}

TEST_F(AdsTest, ThreeVideosInALifeAddTwentyRoomsEachAndThenTheDialogCanBeCancelled) {
  StartInLife();
  const Money before = ThePlayer().money;
  for (int video = 0; video < 3; ++video) {
    Press("btnBuyPackRoom");
    EXPECT_FALSE(Shows("cancel_Button"));
    Press("ad_Button");
    WatchAd();
    DismissAll();
  }
  EXPECT_EQ(ThePlayer().item_MaxCount, 160);
  EXPECT_EQ(ThePlayer().money, before);
  Press("btnBuyPackRoom");
  EXPECT_FALSE(Shows("ad_Button"));
  EXPECT_TRUE(Shows("cancel_Button"));
}

TEST_F(AdsTest, OneSaleAtAGainIsDoubledAndARefreshIsCounted) {
  StartInSecondLife();
  ThePlayer().money = 100'000'000;
  Press("m_ShopItems/0");
  Press("btnBuy");
  DismissAll();
  Press("packRows/0");
  EXPECT_FALSE(Shows("doublePriceRoom")) << "there is no gain, and no room is kept for the offer";
  Press("close_Btn");

  Registry().m_ShopCtrl->ChangeAllShopItemPrice(2);
  const Money before = ThePlayer().money;
  Press("packRows/0");
  Drag("slider_UI", 0);
  EXPECT_FALSE(Shows("btn_doublePrice"));
  EXPECT_TRUE(Shows("doublePriceRoom")) << "the offer keeps its room while there is no gain";
  Drag("slider_UI", 10);
  Press("btn_doublePrice");
  WatchAd();
  EXPECT_EQ(ThePlayer().money - before, 2 * 10 * Registry().m_ShopCtrl->m_ShopItems[0].price);
  DismissAll();
  Press("packRows/0");
  EXPECT_FALSE(Shows("doublePriceRoom"));
  Press("close_Btn");

  Press("ad_Refesh");
  Press("btnAD");
  WatchAd();
  EXPECT_EQ(Registry().refeshShopTime, kShopRefreshTimes - 1);
  EXPECT_TRUE(Shows("objGoodsMsg"));
}

}  // namespace
}  // namespace qianfan
