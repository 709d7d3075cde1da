/*
 * Follows a film from investment to release by pressing the buttons of the film page. The helpers
 * build on one another: Invest opens a project, Prepare adds genre, director, lead and title, and
 * Shoot starts it; two NextYear calls then bring the release and its income. The fixture begins a
 * life with ample cash, so a test about prices sets the money itself. The last tests pass the page
 * by and check the box office, the heat of the genres and the money format on plain data.
 */
#include "company/film/bbc_filming_controller.h"
#include "company/film/film_texts.h"
#include "engine/base/text.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class FilmTest : public GameTest {
 protected:
  FilmTest() {
    StartAtTitle();
    BeginLifeAtFilmPage();
  }

  static BBC_FilmingController& Films() { return *Registry().m_BBC_FilmingController; }

  void BeginLifeAtFilmPage() {
    BeginLife();
    ThePlayer().money = 100'000'000;
    NextYear();
    Press("BBC_Button");
    Press("filming_btn");
  }

  // The two names differ only in the case of a letter: investBtn on the page opens the question,
  // and InvestBtn inside it confirms and pays.
  void Invest() {
    Press("investBtn");
    Press("InvestBtn");
  }

  void ChooseGenres(std::initializer_list<int> genres) {
    Press("addTypesOfBtn");
    for (const int genre : genres) Press(Format("m_AllTogglesDic/{0}", genre));
    Press("Ok_Btn");
  }

  void HireDirector() {
    Press("randomDirectorBtn");
    Press("randombtn");
    Press("close_Btn");
  }

  // Expects the question before casting to appear. Once that is switched off or the cash is short,
  // the second press has no such question to answer, so those tests press the button themselves.
  void Cast(int role) {
    Press(Format("Allactor/{0}/randomActorNameBtn", role));
    Press("OkButton");
  }

  void Prepare(std::string_view title) {
    Invest();
    ChooseGenres({0});
    HireDirector();
    Cast(0);
    Type("s_FilmName", title);
  }

  void Shoot(std::string_view title) {
    Prepare(title);
    Press("StartFilming");
    Press("OkButton");
    Press("close_Btn");
  }

  // Reads the tip and closes it.
  void ExpectTip(const std::string& tip) {
    EXPECT_TRUE(Mentions({TextOf("BBC_FilmingTip/txContent")}, tip)) << tip;
    Press("btnOk");
  }
};

TEST_F(FilmTest, IsPaidInTheSecondTurnAfterItsStart) {
  Shoot("<b>首映</b>");
  const Money cash = ThePlayer().money;
  EXPECT_FALSE(Shows("DestroyBtn"));

  NextYear();
  EXPECT_EQ(TextOf("films/0/tx_FilmName"), Tr("tx_code_FilmingPreparation"));
  EXPECT_EQ(ThePlayer().money, cash);
  // ifHadFilming tells of released films; one still in the making does not count.
  EXPECT_FALSE(Films().ifHadFilming());
  EXPECT_FALSE(Shows("investBtn"));

  const Lines news = NextYear();
  // Releases are numbered from 1.
  const FinishFilmingData& film = Films().m_FinishFilmDic.at(1);
  EXPECT_GT(film.incomes, 0);
  EXPECT_EQ(ThePlayer().money, cash + film.incomes);
  EXPECT_TRUE(Contains(Join(news, ""), "<b>首映</b>")) << "a title is never markup";
  EXPECT_TRUE(CanPress("investBtn"));
  Press("films/0");
  EXPECT_EQ(TextOf("tx_Incomes"), GetStringMoney(film.incomes));
  EXPECT_FALSE(Shows("StartFilming"));
}

TEST_F(FilmTest, ATitleIsUsedOnceInALifeAndOnlyTheFirstReleaseIsRecorded) {
  Shoot("前传");
  NextYear();
  NextYear();
  Prepare("前传");
  // The refusal leaves the prepared film as it was, so a new title is enough to start it.
  Press("StartFilming");
  ExpectTip(Tr("tx_code_SameFilmName"));
  Type("s_FilmName", "续集");
  Press("StartFilming");
  Press("OkButton");
  Press("close_Btn");
  NextYear();
  NextYear();
  EXPECT_EQ(Films().m_FinishFilmDic.size(), 2);
  EXPECT_TRUE(Mentions(ThePlayer().m_RecordList, "前传"));
  EXPECT_FALSE(Mentions(ThePlayer().m_RecordList, "续集"));

  Shoot("遗作");
  Retire();
  LeaveSettlement();
  BeginLifeAtFilmPage();
  EXPECT_TRUE(RowsOf("films").empty());
  // BeginLifeAtFilmPage has already played one year. This is the second, in which a film carried
  // over from the last life would have come out.
  NextYear();
  EXPECT_FALSE(Films().ifHadFilming());
  Shoot("前传");
  EXPECT_EQ(TextOf("films/0/tx_FilmName"), Tr("tx_code_Filming"));
}

TEST_F(FilmTest, AHaltedFilmIsNotPaidAndForgottenReleasesKeepTheirNumbers) {
  Shoot("前传");
  NextYear();
  auto& film = dynamic_cast<BBC_Filming&>(*Find("films/0"));
  // Halted after one of its two turns. The next year brings no release, and once it is set going
  // again a single year is enough.
  film.SetIfStartFilming(false);
  NextYear();
  EXPECT_FALSE(Films().ifHadFilming());
  film.SetIfStartFilming(true);
  NextYear();
  EXPECT_TRUE(Films().ifHadFilming());

  // Clears the list of releases but not their count: the next film gets number 2 and is not
  // recorded as a first one.
  Films().ResetBBCFilming();
  EXPECT_FALSE(Films().ifHadFilming());
  Shoot("续集");
  NextYear();
  NextYear();
  EXPECT_TRUE(Films().m_FinishFilmDic.contains(2));
  EXPECT_FALSE(Mentions(ThePlayer().m_RecordList, "续集")) << "it is still not the first";
}

TEST_F(FilmTest, TheSliderSnapsToALevelThatTheCashAllows) {
  const struct {
    Money cash;
    int dragged, stop, level;
  } cases[] = {{16'000'000, 20, 0, 1001},   {16'000'000, 21, 25, 1002}, {16'000'000, 81, 100, 1005},
               {15'999'999, 100, 75, 1004}, {4'000'000, 61, 50, 1003},  {1'999'999, 100, 0, 1001}};
  for (const auto& [cash, dragged, stop, level] : cases) {
    ThePlayer().money = cash;
    Press("investBtn");
    Drag("InVestSlider", dragged);
    EXPECT_EQ(static_cast<ui::Slider*>(Find("InVestSlider"))->value(), stop) << cash << " " << dragged;
    Press("InvestBtn");
    EXPECT_EQ(ThePlayer().money, cash - InvestmentLevel(level).investNum);
    Press("close_Btn");
    // Drops the film so that the next case can invest again; the page offers no new investment
    // while one is under way.
    Press("DestroyBtn");
    Press("OkButton");
    EXPECT_EQ(ThePlayer().money, cash - InvestmentLevel(level).investNum) << "nothing is refunded";
  }
}

TEST_F(FilmTest, LeavingTheInvestmentCancelsTheFilmButLeavingALaterQuestionDoesNot) {
  const Money cash = ThePlayer().money;
  Press("investBtn");
  Press("close_Btn");
  EXPECT_EQ(ThePlayer().money, cash);
  EXPECT_TRUE(RowsOf("films").empty());

  Invest();
  Press("Allactor/1/AddActorNameBtn");
  Press("close_Btn");
  Press("close_Btn");
  // Two years would release a started film. This one is paid for but was never started, so it
  // waits and still blocks the next investment.
  NextYear();
  NextYear();
  EXPECT_EQ(TextOf("films/0/tx_FilmName"), Tr("tx_code_ReadyFilming"));
  EXPECT_FALSE(Shows("investBtn"));
}

TEST_F(FilmTest, TheLastYearAsksFirstAndStillNeedsTheCash) {
  // In the last year a question comes before the investment. Agreeing to it does not replace the
  // check of the cash: 999,999 is refused, and 1,000,000 pays for the lowest level.
  Registry().year = ThePlayer().year_Max;
  ThePlayer().money = 999'999;
  Press("investBtn");
  Press("OkButton");
  ExpectTip(Tr("tx_code_NotEnoughMoney_tip"));

  ThePlayer().money = 1'000'000;
  Press("investBtn");
  Press("OkButton");
  Press("InvestBtn");
  EXPECT_EQ(ThePlayer().money, 0);
}

// The checks run in a fixed order: title, genre, director, actor, cash. Each refusal is cured
// before the next press, so a changed order would show the wrong tip.
TEST_F(FilmTest, TheStartNamesWhatIsStillMissing) {
  const auto expectRefusal = [&](const std::string& tip) {
    Press("StartFilming");
    ExpectTip(tip);
  };
  Invest();
  expectRefusal(Tr("tx_code_EnterFilmName"));
  Type("s_FilmName", "片");
  expectRefusal(Tr("tx_code_NotSelect_tip"));
  ChooseGenres({3});
  expectRefusal(Tr("tx_code_NeedDirector"));
  HireDirector();
  expectRefusal(Tr("tx_code_NeedActor"));
  Cast(0);
  ThePlayer().money = -1;
  expectRefusal(Tr("tx_code_NotEnoughMoney_tip"));

  // Having nothing is enough to start; only a debt is refused.
  ThePlayer().money = 0;
  // This slot is opened but nobody is cast in it, and the start still goes through with the one
  // actor.
  Press("Allactor/2/AddActorNameBtn");
  Press("OkButton");
  Press("StartFilming");
  Press("OkButton");
  EXPECT_EQ(RowsOf("Allactor").size(), 2);
  for (const char* locked : {"StartFilming", "addTypesOfBtn", "randomDirectorBtn", "randomActorNameBtn"}) {
    EXPECT_FALSE(CanPress(locked)) << locked;
  }
}

TEST_F(FilmTest, AFourthGenreIsTurnedBack) {
  Invest();
  Press("addTypesOfBtn");
  for (const char* genre : {"5", "1", "8", "2"}) Press(std::string("m_AllTogglesDic/") + genre);
  ExpectTip(Tr("tx_code_OnlyThree_tip"));
  EXPECT_FALSE(Find("m_AllTogglesDic/2")->selected());
  // Taking out 1 makes room for 2, which joins at the end: the result keeps the order of pressing,
  // 5, 8, 2, and not that of the numbers.
  Press("m_AllTogglesDic/1");
  Press("m_AllTogglesDic/2");
  EXPECT_EQ(Films().GetSelectFilmType(), (Genres{FilmingType::Plot, FilmingType::Erotic, FilmingType::Romance}));
}

TEST_F(FilmTest, ADrawnTitleDiffersFromTheLastUnlessThereIsNoOther) {
  const auto draw = [&] {
    Press("randomFilmNameBtn");
    return TextOf("s_FilmName");
  };
  Invest();
  Press("randomFilmNameBtn");
  ExpectTip(Tr("tx_code_NotSelect_tip"));
  ChooseGenres({1});
  // This genre alone yields a single title, so the draw has to repeat it. With a second genre
  // there is another to choose, and a repeat is no longer allowed.
  EXPECT_EQ(draw(), "笑");
  EXPECT_EQ(draw(), "笑");
  ChooseGenres({1, 0});
  const std::string first = draw();
  EXPECT_NE(draw(), first);
}

TEST_F(FilmTest, EachDrawDoublesItsSlotsPriceAndNobodyIsCastTwice) {
  Invest();
  Press("Allactor/1/AddActorNameBtn");
  Press("OkButton");
  ThePlayer().money = 1'000;
  Cast(1);
  const std::string other = TextOf("Allactor/1/tx_Name");

  std::string last;
  // Each slot keeps its own price. The first draws for slots 1 and 0 cost 100 each, leaving 800;
  // slot 0 then costs 200 and 400. Its next draw would cost 800, more than the 200 left.
  for (const Money left : {800, 600, 200}) {
    Cast(0);
    EXPECT_EQ(ThePlayer().money, left);
    const std::string name = TextOf("Allactor/0/tx_Name");
    EXPECT_NE(name, other);
    EXPECT_NE(name, last);
    last = name;
  }
  Press("Allactor/0/randomActorNameBtn");
  ExpectTip(Tr("tx_code_NotEnoughMoneyToRandomActor"));
}

TEST_F(FilmTest, LuckAddsTheInvestmentAndTheReputationToTheRoll) {
  Press("investBtn");
  Drag("InVestSlider", 25);
  Press("InvestBtn");
  Press("randomDirectorBtn");
  const auto draw = [&](int roll, int reputation) {
    // Pins the roll for this range, so that only the reputation and the investment can change the
    // outcome.
    random.Always(0, 101, roll);
    ThePlayer().reputation = reputation;
    Press("randombtn");
  };
  const Money cash = ThePlayer().money;
  draw(0, -220);
  EXPECT_EQ(ThePlayer().money, cash) << "too unlucky for anybody";
  // 99 and 100 lie on either side of the edge: with the best roll, one point of reputation decides
  // whether the famous director can come.
  draw(100, 99);
  EXPECT_NE(TextOf("tx_Director"), "名导");
  draw(100, 100);
  EXPECT_EQ(TextOf("tx_Director"), "名导");

  Lines strengths;
  for (const Node* row : RowsOf("skillRows")) {
    strengths.push_back(static_cast<ui::Text*>(row->Find("tx_Director_ValuesName"))->text());
  }
  EXPECT_EQ(strengths, (Lines{Tr("tx_code_Comedy"), Tr("tx_code_Action"), Tr("tx_code_Suspense")}));
}

TEST_F(FilmTest, TheQuestionBeforeCastingCanBeSwitchedOffForOneLife) {
  Invest();
  Press("randomActorNameBtn");
  Press("needTipSwitch");
  // Closing the question casts nobody but keeps the switch, so the next press casts without
  // asking.
  Press("close_Btn");
  Press("randomActorNameBtn");
  EXPECT_NE(TextOf("Allactor/0/tx_Name"), "");
  Press("close_Btn");

  Retire();
  LeaveSettlement();
  BeginLifeAtFilmPage();
  Invest();
  Press("randomActorNameBtn");
  EXPECT_FALSE(Find("needTipSwitch")->selected());
}

TEST_F(FilmTest, TheBoxOfficeIsTheProductOfSixFactors) {
  using enum FilmingType;
  const FilmTables& tables = *Registry().filmTables;
  const FilmHeatData heat{.FilmHeatDic = AllGenres()};
  const struct {
    Genres genres;
    float wordOfMouth, rating;
    Money boxOffice;
  } cases[] = {// The director's 4 and the cast's 9.8125, times 1.5 x 1.25 for the heat, 2 and 500.
               {{Action}, 39.25f, 5, 73'593},
               {{Comedy}, 107.9375f, 9.5f, 185'517},
               // Two genres that the spouse lifts, but only once: 32,197 becomes 48,295.5, and then even.
               {{Science, Terror}, 29.4375f, 5, 48'296}};
  // Set for all three cases, yet it lifts only the last, whose genres the spouse favours.
  ThePlayer().filmIncomeUpRate = 1.5;
  for (const auto& [genres, wordOfMouth, rating, boxOffice] : cases) {
    FinishFilmingData film{.investment_Amount = 1'000,
                           .filmingTypesList = genres,
                           .director = tables.m_directorsData.at(1001),
                           .actorList = {tables.m_actorsData.at(1001), tables.m_actorsData.at(5001)}};
    random.QueueReals({1, 0.5f});
    CalcFilmBoxOffice(film, heat, 128);
    EXPECT_EQ(film.wordOfMouth, wordOfMouth);
    EXPECT_EQ(film.rating, rating);
    // The product is cut before any lift: 39.25 x 1.5 x 1.25 x 2 x 500 = 73,593.75 gives 73,593.
    // The lifted amount is rounded instead, with halves going to the even neighbour.
    EXPECT_EQ(film.boxOffice, boxOffice);
    // Whole division drops the remainder: 73,593 / 4 is 18,398.
    EXPECT_EQ(film.incomes, boxOffice / 4);
  }
}

TEST_F(FilmTest, TheHeatDriftsAndEqualsKeepTheirOrder) {
  using enum FilmingType;
  // A draw is multiplied by this: 0.5 x 4 moves Action from 1 to 3, and -1 x 4 moves Science from
  // 5 to 1. Action stays ahead of Romance because it stood before it.
  Registry().filmTables->m_filmingConfigData.BoxOfficeFloat = 4;
  FilmHeatData heat{.FilmHeatDic = AllGenres()};
  // Action falls to 3, level with Romance; Science rises to 1.
  random.QueueReals({0.5f, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0});
  heat.UpdateFilmHeatNextYear();

  heat.FilmHeatDic.resize(5);
  EXPECT_EQ(heat.FilmHeatDic, (Genres{Science, Comedy, Action, Romance, Suspense}));
  EXPECT_EQ(heat.MoveOf(Science), FilmHeatState::rise);
  EXPECT_EQ(heat.MoveOf(Comedy), FilmHeatState::constant);
  EXPECT_EQ(heat.MoveOf(Action), FilmHeatState::decline);
}

TEST_F(FilmTest, MoneyIsCutToOneUnit) {
  const std::pair<Money, std::string> cases[] = {{9'999, ""},
                                                 {19'999, "1" + Tr("tx_code_unitW")},
                                                 {99'999'999, "9" + Tr("tx_code_unitT")},
                                                 {159'999'999, "1.5" + Tr("tx_code_unitE")},
                                                 {200'000'000, "2" + Tr("tx_code_unitE")},
                                                 {1'250'000'000, "12" + Tr("tx_code_unitE")}};
  // A tenth is shown only with the largest unit and below ten of it: 1.5 keeps its tenth, while
  // 12.5 becomes 12. Amounts under 10,000 give an empty text.
  for (const auto& [money, text] : cases) EXPECT_EQ(GetStringMoney(money), text);
}

}  // namespace
}  // namespace qianfan
