// A child from 18 on: university, work and company.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "family/children/child.h"
#include "family/children/child_rows.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

// The grade that each degree asks for.
using Admission = std::array<float, 3>;
// The 0 of the first degree turns no one away, as both grades are held at 0 or above.
constexpr Admission kAdmissionAtHome{0, 140, 187};
constexpr Admission kAdmissionAbroad{0, 180, 280};

constexpr int kFoundingPercent = 5;
constexpr Money kBankruptBelow = 800'000;
constexpr float kTaxRate = 0.7f;
constexpr float kHighestTax = 1'000'000;

bool Admits(const Admission& admission, int degree, float grade) {
  return degree >= 0 && degree < std::ssize(admission) && grade >= admission[degree];
}

template <class Row>
const Row& AnyOf(const std::vector<Row>& rows) {
  return rows.at(RandomIndex(rows.size()));
}

// Any job of the last level that the skill reaches.
JobData* DrawJob(CharactorSort sort, float skill) {
  std::vector<JobData*> jobs = Registry().workAndCompanyChoose[sort];
  JobData* const* best = LastReached(jobs, skill, &JobData::levelValue);
  // With levels 0, 100, 100 and 300 and a skill of 150, the two jobs at 100 stay. A skill that
  // reaches none falls back to level 0, so a job of that level must then exist.
  const float level = best ? (*best)->levelValue : 0;
  std::erase_if(jobs, [level](const JobData* job) { return job->levelValue != level; });
  return AnyOf(jobs);
}

std::string DrawCompanyName(CharactorSort sort) {
  const GameDataController& registry = Registry();
  std::vector<CompanyNameData> trades = registry.CompanyIndustryName_Data;
  std::erase_if(trades, [sort](const CompanyNameData& trade) { return trade.charactorSort != sort; });
  std::string name = AnyOf(registry.CompanyPlaceName_Data);
  name += AnyOf(registry.CompanyMidName_Data);
  name += AnyOf(trades).name;
  name += AnyOf(registry.CompanySortName_Data);
  return name;
}

void TellOfSchoolOrWork(const std::string& text, bool isGood) {
  Hints().ShowOtherInformEventHint(text, isGood, true, true);
}

}  // namespace

// At 18 the child is asked in any case, at 22 and 25 only if still in education, and those years
// return before the roll. At 28 a student has to leave. A child at work rolls in the other years
// and so may give up the job for a company; one with a company does not roll.
void Child::UpdateGrowUpMode() {
  if (age == kAdultAge) {
    m_ChildMsgItem_Pre->btn_investment.Show();
    return AskStudyOrWork(0);
  }
  if (age == 22 && inEducation()) return AskStudyOrWork(1);
  if (age == 25 && inEducation()) return AskStudyOrWork(2);
  if (age == 28 && inEducation()) tag_graduated = true;
  if (tag_graduated || growUpMode == ChildGrowUpMode::Work) RollWorkOrCompany();
}

void Child::AskStudyOrWork(int degree) {
  // The degree is set before the question is shown, because the admission checks and the degree's
  // name read it. The flag keeps NextYear from running the year before the answer.
  curUniversityState = degree;
  tag_delayUpdateProperty = true;
  Hints().ShowStudyOrWorkEventHint(*this);
}

void Child::RollWorkOrCompany() {
  if (std::exchange(tag_graduated, false)) tag_newWork = true;
  const bool founds = asset >= kLeastCapital && RandomInt(0, 100) < kFoundingPercent;
  if (founds) tag_newCompany = true;
  growUpMode = founds ? ChildGrowUpMode::Company : ChildGrowUpMode::Work;
}

// University

float Child::DomesticGrade() const { return std::max(PropertyOf(CharactorSort::Investigative), 0.0f); }

// Best properties of 300, 240 and 180 give a grade of 240, enough for the second degree abroad at
// 180 but not for the third at 280.
float Child::ForeignGrade() const { return std::max(GetBestThreeCharatorSum() / 3, 0.0f); }

bool Child::CheckGoToDomestcUniversity() const { return Admits(kAdmissionAtHome, curUniversityState, DomesticGrade()); }

bool Child::CheckGoToForeignUniversity() const { return Admits(kAdmissionAbroad, curUniversityState, ForeignGrade()); }

std::string Child::GetDegreeName() const {
  constexpr std::array kDegrees{"tx_code_childUndergraduate", "tx_code_childMaster", "tx_code_childdoctor"};
  return curUniversityState < 0 ? "" : Tr(kDegrees.at(curUniversityState));
}

void Child::OnDomestic() {
  // Later years keep the row chosen at entry. The flag is not cleared here, because
  // DealWithPropertyData needs it later in the same run to tell the year of entry.
  if (!tag_newUniversity) return;
  EnterUniversity(Registry().DomesticUniversity_Data, DomesticGrade());
  TellOfSchoolOrWork(Tr("tx_code_childChinaSchoolTip", escapedName(), summary), true);
  const bool amongTheBest = propertyData->ID == 1001 || propertyData->ID == 1002;
  if (amongTheBest) Achievements().GoodStudentParents();
}

void Child::OnForeign() {
  if (!tag_newUniversity) return;
  EnterUniversity(Registry().ForeignUniversity_Data, ForeignGrade());
  TellOfSchoolOrWork(Tr("tx_code_childForeignSchoolTip", escapedName(), summary), true);
}

// Any university of the first tier that the grade reaches; the tables descend.
void Child::EnterUniversity(const std::vector<SchoolData>& universities, float grade) {
  // With tiers 600, 500, 500 and 0, a grade of 550 finds the first 500 and then draws among both.
  // If no tier is reached, 0 is used, and a row with that grade must exist.
  const auto best = std::ranges::find_if(
      universities, [grade](const SchoolData& school) { return static_cast<float>(school.entranceGrade) <= grade; });
  const int tier = best == universities.end() ? 0 : std::max(best->entranceGrade, 0);
  std::vector<const SchoolData*> candidates;
  for (const SchoolData& school : universities) {
    if (school.entranceGrade == tier) candidates.push_back(&school);
  }
  propertyData = AnyOf(candidates);
  summary = propertyData->name;
}

// Work

void Child::LeaveHome() {
  Achievements().GodFavoredOne(tag_alwaysRichestGrowUp);
  m_ChildMsgItem_Pre->HideScrollbar();
}

void Child::OnWorking() {
  // The work branch of ExecuteGrowUpOrWorkOrCompany returns before it would clear this flag. Left
  // set, it would make NextYear skip ExecuteData in the following years.
  tag_delayUpdateProperty = false;
  if (!std::exchange(tag_newWork, false)) return;
  LeaveHome();
  const CharactorSort strength = GetBestCharator();
  propertyData = curWorkData = DrawJob(strength, std::max(PropertyOf(strength), 0.0f));
  // The row outlives the job, so without this the new salary would build on an earlier one instead
  // of the table's earning. The raise below applies even before the first pay.
  curWorkData->formerEarning = 0;
  IncreaseWorkEarning();
  summary = curWorkData->name;
  AnnounceJob();
}

void Child::AnnounceJob() {
  if (std::exchange(tag_goToUniversityFail, false)) {
    TellOfSchoolOrWork(Tr("tx_code_childstudyFailedTip", escapedName(), GetDegreeName(), summary), false);
  } else if (std::exchange(tag_companyBreak, false)) {
    TellOfSchoolOrWork(Tr("tx_code_childWorkTip", escapedName(), summary), true);
  } else {
    TellOfSchoolOrWork(Tr("tx_code_childGraduateWorkTip", escapedName(), summary), true);
  }
}

// The older the child, the more skill the same raise takes.
void Child::IncreaseWorkEarning() {
  const Money base = curWorkData->formerEarning != 0 ? curWorkData->formerEarning : curWorkData->earning;
  // The bar to beat is 0 at age 18 and 200 at 28. At 28 a property of 500 leads by 300, which with
  // a random factor of 1 raises 100,000 to about 115,000. The clamp holds the raise between 2 and
  // 30 percent, so even a child behind the bar gets one.
  const float lead = PropertyOf(curWorkData->charactorSort) - static_cast<float>(20 * age - 360);
  const float raise = std::clamp(RandomReal(0.8f, 1.2f) * lead / 2000, 0.02f, 0.3f);
  annualSalary = curWorkData->formerEarning = TruncToLong(std::floor((1 + raise) * static_cast<float>(base)));
}

void Child::EarnSalary() {
  // Of 100,000 the tax leaves 30,000, while 2,000,000 meets the cap and keeps 1,000,000. The raise
  // comes after the pay, so the salary on show afterwards is next year's.
  const Money tax = RoundToLong(std::min(kTaxRate * static_cast<float>(annualSalary), kHighestTax));
  asset = SatAdd(asset, annualSalary - tax);
  IncreaseWorkEarning();
}

// Company

bool Child::TakeInvestment(Money amount) {
  // The money counts even when a company already stands. Otherwise the founding happens here,
  // outside ExecuteData, and clears tag_newCompany, so that the next yearly run goes on to
  // RunCompany.
  asset = SatAdd(asset, amount);
  if (growUpMode == ChildGrowUpMode::Company) return false;
  growUpMode = ChildGrowUpMode::Company;
  FoundCompany();
  annualSalary = 0;
  m_ChildMsgItem_Pre->UpdateGrowUpMoney();
  // A broken company may have left these two set for a job next year, which the new company
  // replaces.
  tag_newWork = false;
  tag_companyBreak = false;
  return true;
}

void Child::OnCompany() {
  if (tag_newCompany) return FoundCompany();
  RunCompany();
}

// The year of the founding still grows by the last stage's row.
void Child::FoundCompany() {
  tag_newCompany = false;
  LeaveHome();
  curCompanyCharatorSort = GetBestCharator();
  // This replaces a Break left by an earlier company, which would make CompanyFluctuation ruin the
  // new one in the same run.
  curCompanyState = CompanyState::Down;
  summary = DrawCompanyName(curCompanyCharatorSort);
  Hints().ShowOtherInformEventHint(Tr("tx_code_childOpenIndustryTip", GetSexName(), escapedName(), summary), true);
}

void Child::RunCompany() {
  const float skill = std::clamp(PropertyOf(curCompanyCharatorSort), 0.0f, 1000.0f);
  // A skill of 500 puts the factor between 0.5 and 1.59, and one of 1000 lifts the top to 1.68. An
  // asset of 1,000,000 at 0.7 falls to 700,000 and breaks the company, but at 0.9 it survives.
  const float factor = 1 + RandomReal(-0.5f, 0.5f + skill * 0.18f / 1000);
  asset = RoundToLong(factor * static_cast<float>(asset));
  curCompanyState = factor > 1 ? CompanyState::Up : factor < 1 ? CompanyState::Down : CompanyState::Tie;
  if (asset < kBankruptBelow) curCompanyState = CompanyState::Break;
  propertyData = &Registry().CompanyState_Data[curCompanyState];
}

void Child::CompanyFluctuation() {
  if (curCompanyState != CompanyState::Break) return;
  asset = 0;
  // The new mode acts in the next yearly run, when OnWorking draws a job and AnnounceJob reads
  // tag_companyBreak. The year of the break has already grown by the company's row.
  growUpMode = ChildGrowUpMode::Work;
  tag_newWork = true;
  tag_companyBreak = true;
  Hints().ShowOtherInformEventHint(Tr("tx_code_childBroke", GetSexName(), escapedName(), summary), false);
  summary += Tr("tx_code_childBrokeTip");
}

// Ranking the properties

float Child::PropertyOf(CharactorSort sort) const {
  // None takes 0 in the enum but has no property, hence the shift by one.
  return sort == CharactorSort::None ? 0 : properties[static_cast<std::size_t>(sort) - 1];
}

CharactorSort Child::GetBestCharator() {
  std::ranges::stable_sort(propertyCompares, std::greater{}, [this](CharactorSort sort) { return PropertyOf(sort); });
  return propertyCompares.front();
}

float Child::GetBestThreeCharatorSum() const {
  PerProperty<float> ranked = properties;
  std::ranges::sort(ranked, std::greater{});
  return ranked[0] + ranked[1] + ranked[2];
}

}  // namespace qianfan
