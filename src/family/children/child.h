#pragma once

#include <string>
#include <vector>

#include "family/children/child_data.h"

namespace qianfan {

class Appointment_Person;
class ChildItem_Pre;
class ChildMsgItem_Pre;

enum class ChildGrowUpMode { None, GrowUp, Domestic, Foreign, Work, Company };
enum class SchoolType { kindergarten, PrimarySchool, Juniorhighschool, HighSchool };

// One of the player's children. Its rules lie in child.cpp (birth and growth) and child_career.cpp (from 18 on).
class Child {
 public:
  static constexpr int kAdultAge = 18;
  static constexpr Money kLeastCapital = 1'000'000;  // of a company

  // The birth. The other parent is the present spouse.
  void Init();
  void NextYear();
  // The year's growth, money and messages. In a year with a decision it waits for that.
  void ExecuteData();

  // The decisions.
  bool CheckGoToDomestcUniversity() const;
  bool CheckGoToForeignUniversity() const;
  // A child who has no company founds one at once. Returns whether it did.
  bool TakeInvestment(Money amount);

  const GrowUpData& curGrowUpData() const;
  Money CurCost() const { return curGrowUpData().cost; }
  bool isSon() const { return childSex == "Man"; }
  bool atUniversity() const {
    return growUpMode == ChildGrowUpMode::Domestic || growUpMode == ChildGrowUpMode::Foreign;
  }
  bool inEducation() const { return growUpMode != ChildGrowUpMode::Work && growUpMode != ChildGrowUpMode::Company; }
  // For rich text: the player has typed it.
  std::string escapedName() const;
  std::string portrait() const;
  // "Son" or "daughter".
  std::string GetSexName() const;
  std::string GetDegreeName() const;

  Appointment_Person* parent = nullptr;
  std::string name;
  std::string sex;  // as it is shown
  std::string childSex = "Man";
  int age = 0;
  Money asset = 0;
  Money annualSalary = 0;
  int growUpState = 0;  // the step of upbringing, from 0 for the cheapest
  std::string summary;  // the school, job or company
  ChildGrowUpMode growUpMode = ChildGrowUpMode::GrowUp;
  PerProperty<float> properties{};
  std::array<CharacterData, 3> characters;  // in the order in which they show
  int curUniversityState = -1;              // 0 for the first degree, 1 for a master's, 2 for a doctor's
  bool tag_newUniversity = true;            // a university is to be chosen
  bool tag_goToUniversityFail = false;
  bool tag_alwaysRichestGrowUp = true;

  // The rows come with the name. Until then the child does not age.
  bool tag_createUI() const { return m_ChildMsgItem_Pre != nullptr; }
  ChildItem_Pre* m_ChildItem_Pre = nullptr;
  ChildMsgItem_Pre* m_ChildMsgItem_Pre = nullptr;

 private:
  void SetSex();
  void SetName();
  void SetCharactor();
  void UpdateCharactor();

  void GetGrowUpData();
  void GrowUp();
  PerProperty<int> DealWithPropertyData();
  void ChangeProperty(const PerProperty<int>& increments);
  void ExecuteGrowUpOrWorkOrCompany();
  void ChargeUpbringing();
  void IfGiveRedPocket();

  void UpdateGrowUpMode();
  void AskStudyOrWork(int degree);
  void RollWorkOrCompany();
  float DomesticGrade() const;
  float ForeignGrade() const;
  void OnDomestic();
  void OnForeign();
  void EnterUniversity(const std::vector<SchoolData>& universities, float grade);
  void OnWorking();
  void AnnounceJob();
  void IncreaseWorkEarning();
  void EarnSalary();
  void OnCompany();
  void FoundCompany();
  void RunCompany();
  void CompanyFluctuation();
  void LeaveHome();

  float PropertyOf(CharactorSort sort) const;
  CharactorSort GetBestCharator();
  float GetBestThreeCharatorSum() const;

  const ChildPropertyData* propertyData = nullptr;  // the row that feeds the growth
  JobData* curWorkData = nullptr;
  CharactorSort curCompanyCharatorSort = CharactorSort::None;
  CompanyState curCompanyState = CompanyState::None;
  // The last ranking, which decides between equal properties.
  PerProperty<CharactorSort> propertyCompares{CharactorSort::Investigative, CharactorSort::Artistic,
                                              CharactorSort::Social,        CharactorSort::Enterprising,
                                              CharactorSort::Conventional,  CharactorSort::Realistic};
  int unlockCharactorNum = 0;
  bool tag_delayUpdateProperty = false;  // this year's update waits for a decision
  bool tag_AfterNewUniversity = false;
  bool tag_graduated = false;
  bool tag_newWork = true;
  bool tag_newCompany = true;
  bool tag_companyBreak = false;
};

}  // namespace qianfan
