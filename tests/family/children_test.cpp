/*
 * Follows children from birth to their own savings: pregnancy, naming, yearly upbringing, study,
 * work, companies and gifts to the parent. The tests act mostly through buttons and dialogs and
 * read the outcome from the child, the player's money and the news. The fixture marries the player
 * first, and its helpers build on one another, with StartYear opening the year's dialogs and
 * DismissAll clearing them. Where a result hangs on chance, the draws are set before the step that
 * uses them.
 */
#include <limits>

#include "core/hints/game_hint_controller.h"
#include "engine/base/text.h"
#include "family/children/child_controller.h"
#include "family/family_test.h"
#include "family/partners/knapsack_show_fere.h"

namespace qianfan {
namespace {

using Properties = PerProperty<float>;

// Step s of the test table's upbringing costs 10,000 × s and adds 2 + 2s to each property. No row has random points.
class ChildrenTest : public FamilyTest {
 protected:
  ChildrenTest() {
    FindPartner(1002)->afterMarriage_Money = 0;
    Elope(1002);
    ThePlayer().ill_P = 0;
  }

  static ChildController& Children() { return *ThePlayer().m_ChildController; }

  // The player does not age meanwhile, so that no round birthday comes between.
  void StartYear() {
    Registry().year = 21;
    Press("btnNextYear");
  }
  // Returns the news of the last year alone.
  Lines PassYears(int years = 1) {
    Lines news;
    for (int year = 0; year < years; ++year) {
      StartYear();
      news = DismissAll();
    }
    return news;
  }
  // Takes a full year, so children already in the family grow and cost money meanwhile. Tests keep
  // the reference across later births, hence allChilds must not move its elements when it grows.
  Child& Bear() {
    ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
    PassYears();
    return Children().allChilds.back();
  }
  // The child is 17 on return, and the next year brings the choice of study or work. The
  // properties are set last, to wipe out what the years added.
  Child& BearTeenager(Properties properties = {}) {
    Child& child = Bear();
    PassYears(17);
    child.properties = properties;
    return child;
  }
  Lines Choose(const char* button) {
    StartYear();
    DismissUntil("StudyOrWorkDialog");
    Press(button);
    return DismissAll();
  }
  // The slider runs backwards: step 6 lies at 0 and step 1 at 5.
  void ChooseStep(int step) { Drag("scb", 6 - step); }
  Lines Invest(const char* amount) {
    Press("btn_investment");
    Type("input_UI", amount);
    Press("btnInvest");
    return DismissAll();
  }
};

TEST_F(ChildrenTest, ThreeTriesAYearAtAChanceThatFallsWithAge) {
  const auto attempt = [this](std::initializer_list<float> draws) {
    random.QueueReals(draws);
    Press("btn_makeClose");
    return DismissAll();
  };
  OpenSpousePage();
  for (int tries = 0; tries < 3; ++tries) EXPECT_TRUE(Mentions(attempt({0.281f}), Tr("tx_code_nothingHappen")));
  EXPECT_TRUE(Mentions(attempt({}), Tr("tx_code_makeCloseLimit")));

  PassYears();
  // The two draws below put the chance at this age between 0.019 and 0.021.
  Registry().year = 90;
  EXPECT_TRUE(Mentions(attempt({0.021f}), Tr("tx_code_nothingHappen")));
  EXPECT_TRUE(Mentions(attempt({0.019f}), Tr("tx_code_makeCloseSuccess")));
  EXPECT_FALSE(CanPress("btn_makeClose"));
  Press("objDivorce");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_pregancyDontDivorce")));
  PassYears();
  EXPECT_EQ(Children().allChilds.size(), 1u);
}

TEST_F(ChildrenTest, TwinsAreNamedListedFirstAndMayPassTheLimit) {
  Bear();
  Bear();
  Registry().year = 71;
  ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
  // Twins. Then for each: sex, length of the name, its sources, their characters, and three traits.
  random.Queue({4, /**/ 49, 15, 2, 0, 1, 0, 0, 0, 0, /**/ 50, 14, 1, 1, 0, 0, 0});
  Children().CheckPregnancy();
  Children().BecomePoorestGrowUp("");  // must pass over those who have no rows yet
  Hints().ShowHintText();
  DismissUntil("ChildNameDialog");
  EXPECT_EQ(TextOf("txTitle"), Tr("tx_code_hasChild", Tr("tx_code_child_4")));
  EXPECT_EQ(TextOf("tfContent/1/input"), "阿远");
  const std::string& told = ThePlayer().m_RecordList.back();
  EXPECT_TRUE(told.starts_with("71") && told.ends_with(Tr("tx_code_child_4") + "。")) << told;

  // A blank name is refused. The first OK brings up the complaint and the second closes it, after
  // which markup is accepted as a plain name.
  Type("tfContent/1/input", " ");
  Press("btnOk");
  EXPECT_EQ(TextOf("txContent"), WithAsciiCommas(Tr("tx_code_child_CallName")));
  Press("btnOk");
  Type("tfContent/1/input", "<b>");
  DismissAll();
  EXPECT_EQ(TextOf("tfChildContent/0/name_text"), "阿桐子");
  EXPECT_EQ(TextOf("tfChildContent/1/name_text"), "<b>");
  EXPECT_TRUE(Shows("tfChildContent/0/scb"));
  EXPECT_FALSE(Shows("tfChildContent/2/scb"));
  EXPECT_EQ(Profile().SonAndDaughter, 1);
  EXPECT_TRUE(ThePlayer().tag_GetChildWhenOld);

  // The twins took the family from two to four. At that size neither the button nor Bear adds a
  // child until tag_upChildrenCount is set.
  ThePlayer().tag_mustpregnant = true;
  OpenSpousePage();
  Press("btn_makeClose");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_childNumlimit")));
  Bear();
  EXPECT_EQ(Children().allChilds.size(), 4u);
  ThePlayer().tag_upChildrenCount = true;
  Bear();
  EXPECT_EQ(Children().allChilds.size(), 5u);
}

TEST_F(ChildrenTest, TheGuideComesWithTheFirstChildOnly) {
  for (const bool first : {true, false}) {
    ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
    StartYear();
    DismissUntil("ChildrenPage/tfChildContent/" + std::to_string(first ? 0 : 1));
    EXPECT_EQ(Shows("ChildGuide"), first);
    DismissAll();
  }
}

TEST_F(ChildrenTest, PropertiesGrowByTheMeanOfTheUnlockedTraits) {
  Child& child = Bear();
  EXPECT_EQ(child.age, 0);
  PassYears(7);
  EXPECT_EQ(child.properties, (Properties{14, 14, 14, 14, 14, 14}));
  EXPECT_EQ(TextOf("summary"), "Primary");
  // "keen" gives 8 once, and makes 4, 4, 1, 1, 0 and 2 of an increment of 2.
  PassYears(2);
  // One of the two years is plain and the other has the trait: 14 + 2 + 4 + 8 = 28 for the first
  // property, 14 + 2 + 4 = 20 for the second and 14 + 2 + 0 = 16 for the fifth.
  EXPECT_EQ(child.properties, (Properties{28, 20, 17, 17, 16, 18}));

  // Ten points from the spouse and one from the house, all on the last property.
  ThePlayer().chileExtraProperty = 10;
  GiveProperty(Knapsack_Payment::DwellingHouse, 1008);
  // The six properties have indexes 0 to 5, so 5 sends the random points to the last one.
  random.Always(0, 6, 5);
  PassYears();
  EXPECT_EQ(child.properties.back(), 18 + 2 + 11);
}

TEST_F(ChildrenTest, UpbringingIsChargedYearlyWithinWhatTheFamilyCanAfford) {
  Child& elder = Bear();
  ChooseStep(3);
  Child& younger = Bear();
  EXPECT_EQ(ThePlayer().money, kCash - 30'000);
  ThePlayer().money = 70'000;
  // The elder's 30,000 comes first out of the 70,000, which leaves 40,000 and so cuts step 6 to 4.
  ChooseStep(6);
  EXPECT_EQ(younger.growUpState, 4);
  EXPECT_EQ(TextOf("txGrowUpMoney"), "4" + Tr("tx_code_unitW"));

  EXPECT_TRUE(Mentions(PassYears(), Tr("tx_code_NoMoneyForChild")));
  EXPECT_EQ(elder.CurCost() + younger.CurCost(), 0);
  EXPECT_FALSE(Mentions(PassYears(), Tr("tx_code_NoMoneyForChild")));
}

TEST_F(ChildrenTest, AStudentGoesThroughThreeDegreesAndThenToWork) {
  Child& child = BearTeenager({140, 0, 0, 0, 0, 0});
  // Without growth from traits, the sums below hold just the step's 4 and the school's 10.
  for (CharacterData& trait : child.characters) trait.growth = {};
  ChooseStep(1);
  EXPECT_TRUE(Mentions(Choose("btnDomestic"), Tr("tx_code_childChinaSchoolTip", child.name, "TopHome")));
  // The school takes 40,000 and one year of step 1 the other 10,000.
  EXPECT_EQ(ThePlayer().money, kCash - 40'000 - 10'000);
  EXPECT_EQ(child.properties.front(), 140 + 10 + 4);
  EXPECT_EQ(Profile().GoodStudentParents, 1);
  PassYears(3);
  EXPECT_EQ(child.properties.front(), 140 + 4 * 14);

  // The fee may take the cash below zero, as long as the wealth covers it.
  ThePlayer().money = 0;
  GiveProperty(Knapsack_Payment::Car, 1002);
  child.properties = {180, 180, 180, 0, 0, 0};
  EXPECT_TRUE(Mentions(Choose("btnForeign"), Tr("tx_code_childForeignSchoolTip", child.name, "TopAbroad")));
  // A fee of 1,500,000 and 10,000 for upbringing, out of nothing.
  EXPECT_EQ(ThePlayer().money, -1'510'000);
  PassYears(2);
  Choose("btnDomestic");
  EXPECT_EQ(TextOf("txEduBg"), Tr("tx_code_childdoctor"));
  EXPECT_TRUE(Mentions(PassYears(3), Tr("tx_code_childGraduateWorkTip", child.name, "scientist")));
  EXPECT_FALSE(Shows("scb"));
}

TEST_F(ChildrenTest, WhoeverCannotPayOrFailsTheExamGoesToWork) {
  Child& poor = BearTeenager({0, 5, 5, 0, 0, 0});
  const Lines news = Choose("btnForeign");
  EXPECT_TRUE(Mentions(news, Tr("tx_code_NotEnoughMoney_tip")));
  EXPECT_TRUE(Mentions(news, Tr("tx_code_childGraduateWorkTip", poor.name, "painter")));
  EXPECT_EQ(ThePlayer().money, kCash);

  Child& weak = BearTeenager();
  // Zero properties suffice for the first degree, and the exam bars the second.
  Choose("btnDomestic");
  PassYears(3);
  weak.properties = {139.9f, 0, 0, 0, 0, 0};
  EXPECT_TRUE(Mentions(Choose("btnDomestic"),
                       Tr("tx_code_childstudyFailedTip", weak.name, Tr("tx_code_childMaster"), "clerk")));
  EXPECT_EQ(ThePlayer().money, kCash - 40'000);
}

TEST_F(ChildrenTest, ASalaryRisesWithinItsLimitsAndSavingsMayFoundACompany) {
  Child& child = BearTeenager({2'000, 0, 0, 0, 0, 0});
  Choose("btnWork");
  EXPECT_EQ(child.asset, 2'600'000 - 1'000'000);
  // This is 2,600,000 raised by 30%, and the 3,447,600 below is this raised by a further 2%.
  EXPECT_NEAR(child.annualSalary, 3'380'000, 1);

  child.properties = {10, 0, 0, 0, 0, 0};
  child.asset = 999'999;
  child.annualSalary = 1'000'000;
  RollPercent(4);
  PassYears();
  EXPECT_EQ(child.asset, 1'299'999);
  EXPECT_NEAR(child.annualSalary, 3'447'600, 1);
  EXPECT_TRUE(
      Mentions(PassYears(), Tr("tx_code_childOpenIndustryTip", child.GetSexName(), child.name, "EastStarLabLtd")));
}

TEST_F(ChildrenTest, AnInvestmentIsKeptWithinTheCashAndFoundsACompanyThatMayFail) {
  Child& child = BearTeenager({0, 0, 0, 0, 0, 9});
  EXPECT_FALSE(Shows("btn_investment"));
  Choose("btnDomestic");
  EXPECT_TRUE(Mentions(Invest("1000000"), Tr("tx_code_NotEnoughMoney_tip")));
  EXPECT_EQ(child.asset, 0);

  ThePlayer().money = 5'000'000;
  // The totals run on from case to case. Blank, unreadable and small amounts count as 1,000,000,
  // and the last, too long for a 64-bit integer, is cut to the 2,000,000 of cash left.
  const std::pair<const char*, Money> cases[] = {
      {"", 1'000'000}, {"十", 2'000'000}, {"500000", 3'000'000}, {"99999999999999999999999", 5'000'000}};
  for (const auto& [typed, asset] : cases) {
    Invest(typed);
    EXPECT_EQ(child.asset, asset) << typed;
  }
  EXPECT_EQ(ThePlayer().money, 0);
  EXPECT_EQ(TextOf("summary"), "EastStarWorksLtd");

  child.asset = 1'600'000;
  // Both years draw -0.5. The first halves 1,600,000; the second leaves 0 instead of 400,000, and
  // the child then takes a job.
  for (const Money left : {800'000, 0}) {
    random.QueueReals({-0.5f});
    PassYears();
    EXPECT_EQ(child.asset, left);
  }
  EXPECT_TRUE(Mentions(PassYears(), Tr("tx_code_childWorkTip", child.name, "fitter")));
}

// While a small amount is still being typed, the dialog tells what the button will put in.
TEST_F(ChildrenTest, TheInvestDialogShowsTheAmountThatTheButtonMoves) {
  BearTeenager();
  Choose("btnWork");
  ThePlayer().money = 5'000'000;
  Press("btn_investment");
  // The amounts are in turn raised to the least allowed, taken as typed, and cut to the cash.
  for (const auto& [typed, amount] : {std::pair{"500", 1'000'000}, {"2500000", 2'500'000}, {"9000000", 5'000'000}}) {
    TypeOnly("input_UI", typed);
    EXPECT_EQ(TextOf("txAmount"), Tr("tx_ui_childInvestAmount", N0(amount))) << typed;
  }
  TypeOnly("input_UI", "500");
  Press("btnInvest");
  EXPECT_EQ(ThePlayer().money, 4'000'000);
}

TEST_F(ChildrenTest, AFortuneStopsAtTheLimit) {
  constexpr Money kMost = std::numeric_limits<Money>::max();
  Child& child = BearTeenager();
  Choose("btnWork");
  // One below the maximum, so a year's savings would overflow unless the sum is capped.
  child.asset = kMost - 1;
  PassYears();
  EXPECT_EQ(child.asset, kMost);
  // The same must hold for an investment and for a company's growth by half, both on top of the
  // maximum.
  child.TakeInvestment(1'000'000);
  random.QueueReals({0.5f});
  PassYears();
  EXPECT_EQ(child.asset, kMost);
  EXPECT_TRUE(ThePlayer().tag_childOwnHundredMillion);
}

TEST_F(ChildrenTest, ChildrenWithSavingsOfferAFifthOnRoundBirthdays) {
  Child& declined = Bear();
  Bear();
  Child& accepted = Bear();
  // The second child has no savings and so brings up no dialog: closing the first dialog leads
  // straight to the third child's.
  declined.asset = accepted.asset = 1'000'000;
  Registry().year = 29;
  Press("btnNextYear");
  DismissUntil("RedPocketDialog");
  // Read with the dialog already open, after the year's own costs, so the gift is the sole
  // difference.
  const Money cash = ThePlayer().money;
  Press("close_Btn");
  Press("btnAccept");
  EXPECT_FALSE(Shows("RedPocketDialog"));
  EXPECT_EQ(ThePlayer().money, cash + 200'000);
  EXPECT_EQ(declined.asset, 1'000'000);
  EXPECT_EQ(accepted.asset, 800'000);
}

TEST_F(ChildrenTest, NothingOfAChildOutlivesTheLife) {
  Child& child = Bear();
  ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
  Retire();
  // These hints are asked for after the life has ended and refer to a child about to go. The next
  // life must drop them, or a dialog would open on an object that no longer exists.
  Hints().ShowStudyOrWorkEventHint(child);
  Hints().ShowChildRedPocketEventHint(child);
  Hints().SetShowChildTab();
  LeaveSettlement();
  BeginLife();
  NextYear();
  Press("tabKnapsack");
  Press("tabChildren");
  EXPECT_TRUE(Shows("objNoChild"));
  EXPECT_TRUE(RowsOf("tfChildContent").empty());
  EXPECT_TRUE(FindPartner(1002)->children.empty());
}

}  // namespace
}  // namespace qianfan
