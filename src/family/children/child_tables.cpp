/*
 * Turns the tables about a child's traits, upbringing, studies, work and names into records in the
 * shared registry. Each loader reads one table by fixed column numbers, so a column moved in the
 * table must be moved here too. Upbringings, universities, jobs and company states share one
 * growth layout, which ReadGrowth reads from a starting column that differs by table. Words in
 * cells become enumeration values through ByName.
 */
#include "family/children/child_tables.h"

#include <algorithm>
#include <optional>

#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "family/children/child_data.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

struct Spellings {
  std::string_view simplified;
  std::string_view traditional;
};

// `names` are those of the values from 1 on; any other text is the enumeration's None.
template <class Enum>
Enum ByName(std::initializer_list<Spellings> names, std::string_view text) {
  // The place in the list is the value: 破产 stands fourth among the company states and so becomes
  // 4. The lists must keep the order of their enumerations.
  for (int value = 1; const Spellings& name : names) {
    if (text == name.simplified || text == name.traditional) return static_cast<Enum>(value);
    ++value;
  }
  return Enum::None;
}

CharactorSort JudgeSort(std::string_view text) {
  return ByName<CharactorSort>(
      {{"调查", "調查"}, {"艺术", "藝朮"}, {"社会", "社會"}, {"企业家", "企業家"}, {"传统", "傳統"}, {"实际", "實際"}},
      text);
}

CompanyState JudgeCompanyState(std::string_view text) {
  return ByName<CompanyState>(
      {{"资产增长", "資產增長"}, {"资产持平", "資產持平"}, {"资产缩小", "資產縮小"}, {"破产", "破產"}}, text);
}

// The six increments begin at `column`, and the range of random points follows them.
ChildPropertyData ReadGrowth(const TableRow& row, int nameColumn, int column) {
  // With a starting column of 2, the increments come from columns 2 to 7, `min` from 8 and `max`
  // from 9.
  ChildPropertyData data{.ID = row.Int(0), .name = row.Text(nameColumn)};
  for (int& increment : data.increments) increment = row.Int(column++);
  data.min = row.Int(column);
  data.max = row.Int(column + 1);
  return data;
}

// A rule is one operator character followed by a number, so a cell of *1.5 gives '*' and 1.5.
GrowthRule ReadGrowthRule(const TableRow& row, int column) {
  const std::string cell = row.Text(column);
  // The test for an empty cell comes first because substr(1) throws on an empty string.
  const std::optional<float> operand = cell.empty() ? std::nullopt : ParseFloat(cell.substr(1));
  // A zero divisor is refused here, so whoever applies a '/' rule from the table need not test for
  // it.
  if (operand && Contains("#-*/", cell.substr(0, 1)) && (cell[0] != '/' || *operand != 0)) return {cell[0], *operand};
  row.Complain("bad growth rule: " + cell);
  return {};
}

SchoolData ReadUniversity(const TableRow& row) { return {ReadGrowth(row, 1, 3), row.Int(2)}; }

// A job whose sort is None stays in Job_Data but joins no group.
void AddWorkInGather(JobData& job) {
  if (job.charactorSort != CharactorSort::None) Registry().workAndCompanyChoose[job.charactorSort].push_back(&job);
}

}  // namespace

void LoadCharacter_Data() {
  for (const TableRow& row : LoadTable("Child/Character_data")) {
    CharacterData trait{.ID = row.Int(0), .itemID = row.Int(1), .name = row.Text(2)};
    int column = 3;
    // One counter runs through both loops, so the growth rules start wherever the bonuses end.
    for (float& bonus : trait.init) bonus = row.Float(column++);
    for (GrowthRule& rule : trait.growth) rule = ReadGrowthRule(row, column++);
    row.AddTo(Registry().Character_Datas, trait.itemID, trait);
  }
}

void LoadGrowUp_Data() {
  Registry().GrowUp_Data = LoadRecords("Child/GrowUp_data", [](const TableRow& row) {
    return GrowUpData{ReadGrowth(row, 1, 2), row.Long(10)};
  });
}

void LoadDomesticUniversity_Data() {
  Registry().DomesticUniversity_Data = LoadRecords("Child/DomesticUniversity_data", ReadUniversity);
}

void LoadForeignUniversity_Data() {
  Registry().ForeignUniversity_Data = LoadRecords("Child/ForeignUniversity_data", ReadUniversity);
}

void LoadJob_Data() {
  Registry().Job_Data = LoadRecords("Child/Job_data", [](const TableRow& row) {
    // The growth block fills columns 4 to 11, which is why the job's other figures resume at 12.
    JobData job{ReadGrowth(row, 2, 4)};
    job.jobID = row.Int(1);
    job.charactorSort = JudgeSort(row.Text(3));
    job.earning = row.Long(12);
    job.levelValue = row.Float(13);
    return job;
  });
  // The groups hold pointers into Job_Data, so they are filled once the whole table is stored.
  // Job_Data must not be replaced or grown afterwards.
  std::ranges::for_each(Registry().Job_Data, AddWorkInGather);
}

void LoadStartBusiness_Data() {
  for (const TableRow& row : LoadTable("Child/StarBusiness_data")) {
    const CompanyState state = JudgeCompanyState(row.Text(1));
    // Column 1 is used twice, as the record's name and as the word that gives the state it is
    // filed under.
    row.AddTo(Registry().CompanyState_Data, state, CompanyStateData{ReadGrowth(row, 1, 2), state});
  }
}

void LoadCompanyName_Data() {
  GameDataController& registry = Registry();
  for (const TableRow& row : LoadTable("Child/CompanyCombinationName_data")) {
    const int id = row.Int(0);
    // The id picks the list: 4001 goes to the sorts, 3500 to the industries and 1500 to the
    // places, while 500 and 2500 both end up among the middle names.
    if (id > 4000) {
      registry.CompanySortName_Data.push_back(row.Text(1));
    } else if (id > 3000) {
      registry.CompanyIndustryName_Data.push_back({JudgeSort(row.Text(2)), row.Text(1)});
    } else if (id > 1000 && id <= 2000) {
      registry.CompanyPlaceName_Data.push_back(row.Text(1));
    } else {
      registry.CompanyMidName_Data.push_back(row.Text(1));
    }
  }
}

void LoadSchool_Data() {
  GameDataController& registry = Registry();
  for (const TableRow& row : LoadTable("Child/SchoolCombinationName_data")) {
    registry.SchoolPlaceName_Data.push_back(row.Text(1));
    int column = 2;
    for (auto* names : {&registry.KindergartenName_Data, &registry.PrimarySchoolName_Data,
                        &registry.JuniorSchoolName_Data, &registry.HighSchoolName_Data}) {
      // The column advances even past an empty cell, so each name stays with its own level of
      // school. The four lists may therefore differ in length.
      if (const std::string name = row.Text(column++); !name.empty()) names->push_back(name);
    }
  }
}

void LoadChildName_Data() {
  Registry().ChildName_Data = LoadRecords("Child/ChildName_data", [](const TableRow& row) { return row.Text(1); });
}

}  // namespace qianfan
