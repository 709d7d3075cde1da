/*
 * Reads the ranked tables into the registry, turning numbered columns into typed records. The
 * grade table builds two levels at once: a row with a tier name opens a tier, and the rows after
 * it join that tier until the next name. Grades and tiers point at each other's registry entries,
 * so those entries must stay where they are once added. The reward table also depends on the
 * controller's target season and the profile's season, so both must be known before it is loaded.
 */
#include "online/ranked/qualifying_tables.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/tables/table.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {
namespace {

// A cell outside the range from 1 to the top tier becomes value 0, so a bad cell cannot produce an
// enum value beyond the last tier.
Qualifying_BigLevel BigLevelOf(int cell) {
  constexpr int kTop = static_cast<int>(Qualifying_BigLevel::Wangzhe);
  return static_cast<Qualifying_BigLevel>(cell >= 1 && cell <= kTop ? cell : 0);
}

// The tables count grades downwards, as their names do.
Qualifying_SmallLevel SmallLevelOf(int cell) {
  // Cell 0 becomes Infinite and each higher cell steps one value down, until a cell equal to kTop
  // gives 0. Cells outside the range also give 0.
  constexpr int kTop = static_cast<int>(Qualifying_SmallLevel::Infinite);
  return static_cast<Qualifying_SmallLevel>(cell >= 0 && cell <= kTop ? kTop - cell : 0);
}

// The row that opens a tier is also its first grade. Both read column 6, so the tier's floor
// equals the points of that first grade.
QualifyingBigLevel* OpenTier(const TableRow& row) {
  const Qualifying_BigLevel bigLevel = BigLevelOf(row.Int(2));
  Registry().dicQualifyingBigLevel.Add(bigLevel, {.bigLevel = bigLevel,
                                                  .Name = row.Text(1),
                                                  .lowestPoint = row.Int(6),
                                                  .iconName = row.Text(7),
                                                  .msgTitleTableName = row.Text(10),
                                                  .bgNameLU = row.Text(11),
                                                  .bgNameLD = row.Text(12),
                                                  .bgNameRU = row.Text(13),
                                                  .bgNameRD = row.Text(14)});
  return Registry().dicQualifyingBigLevel.Find(bigLevel);
}

void AddGrade(const TableRow& row, QualifyingBigLevel& tier) {
  GameDataController& registry = Registry();
  // Only a local copy: the lists below must point at the registry's entry, which outlives this
  // call.
  const QualifyingSmallLevel grade{.ID = row.Int(0),
                                   .fatherLevel = &tier,
                                   .smallLevel = SmallLevelOf(row.Int(4)),
                                   .Name = row.Text(3),
                                   .selfLevelPoint = row.Int(6),
                                   .ProgressPoint = row.Int(5),
                                   .iconName = row.Text(8),
                                   .sharePicName = row.Text(9)};
  // A grade that is not added stays out of both lists, so they hold no second pointer for a
  // repeated ID.
  if (!row.AddTo(registry.dicSmallLevel, grade.ID, grade)) return;
  registry.listSmallLevel.push_back(registry.dicSmallLevel.Find(grade.ID));
  tier.listSmallLevel.push_back(registry.listSmallLevel.back());
}

}  // namespace

// Defined here because the tier type is only declared at the point where the header defines the
// grade. A grade without a fatherLevel must not be asked.
Qualifying_BigLevel QualifyingSmallLevel::tier() const { return fatherLevel->bigLevel; }

const QualifyingSmallLevel* QualifyingBigLevel::GetSamllLv(Qualifying_SmallLevel lv) const {
  const auto found = std::ranges::find(listSmallLevel, lv, &QualifyingSmallLevel::smallLevel);
  return found == listSmallLevel.end() ? nullptr : *found;
}

// The protection is added to the change, so it softens a loss: a change of -10 with a protection
// of 4 costs 6 points.
int QualifyingRankingData::ChangeIn(Qualifying_BigLevel tier) const {
  if (tier == Qualifying_BigLevel::Qingtong) return changePoint + qingtongProtect;
  if (tier == Qualifying_BigLevel::Baiyin) return changePoint + baiyinProtect;
  return changePoint;
}

void LoadQualifyingNameData() {
  constexpr int kLastSurnameId = 1300;
  GameDataController& registry = Registry();
  // The three columns are separate lists that share rows. Surnames end at a fixed ID, while the
  // other two skip empty cells, so the same index in two lists need not come from the same row.
  for (const TableRow& row : LoadTable("QualifyingName_data")) {
    if (row.Int(0) <= kLastSurnameId) registry.QualifyingPersonLastName_Data.push_back(row.Text(1));
    if (!row.Text(2).empty()) registry.QualifyingPersonFirstName_Data.push_back(row.Text(2));
    if (!row.Text(3).empty()) registry.QualifyingProvinceName_Data.push_back(row.Text(3));
  }
}

void LoadQualifyingLevelData() {
  QualifyingBigLevel* tier = nullptr;
  for (const TableRow& row : LoadTable("QualifyingGrade_data")) {
    if (!row.Text(1).empty()) tier = OpenTier(row);
    if (tier) {
      AddGrade(row, *tier);
    } else {
      // Without a tier there is nothing for fatherLevel to point at, so the row is reported and
      // skipped.
      row.Complain("a grade before the first tier");
    }
  }
}

void LoadQualifyingRankingData() {
  for (const TableRow& row : LoadTable("QualifyingRanking_data")) {
    // Keyed by the finishing place in column 1, not by the ID in column 0.
    row.AddTo(Registry().dicQualifyingRankingData, row.Int(1),
              {.ID = row.Int(0),
               .rankNum = row.Int(1),
               .changePoint = row.Int(2),
               .comment = row.Text(3),
               .word = row.Text(4),
               .talentPointRewardRate = row.Float(5),
               .iconName = row.Text(6),
               .qingtongProtect = row.Int(7),
               .baiyinProtect = row.Int(8)});
  }
}

void LoadQualifyingRivalCharacterData() {
  for (const TableRow& row : LoadTable("QualifyingRivalCharacter_data")) {
    // The two income IDs are stored as plain numbers; the matching data pointers stay null in this
    // loader.
    row.AddTo(Registry().dicRivalCharacter, row.Int(0),
              {.ID = row.Int(0),
               .levelName = row.Text(1),
               .bigLv = BigLevelOf(row.Int(2)),
               .smallLv = SmallLevelOf(row.Int(3)),
               .initMoneyCoefficient = row.Long(4),
               .initMoneyMin = row.Int(5),
               .initMoneyMax = row.Int(6),
               .rushMin = row.Float(7),
               .rushMax = row.Float(8),
               .exRushMin = row.Float(9),
               .exRushMax = row.Float(10),
               .rushIncomeID = row.Int(11),
               .keepIncomeID = row.Int(12),
               .retiredMin = row.Int(13),
               .retiredMax = row.Int(14)});
  }
}

void LoadQualifyingRivalIncomeRateData() {
  for (const TableRow& row : LoadTable("QualifyingRivalIncomeRate_data")) {
    QualifyingRivalIncomeRate rates{.ID = row.Int(0)};
    // Each band takes three neighbouring columns, in the order rate, minimum, maximum: the second
    // band reads 4, 5 and 6.
    for (const int column : {1, 4, 7}) {
      rates.bands.push_back({row.Float(column), row.Float(column + 1), row.Float(column + 2)});
    }
    row.AddTo(Registry().dicQualifyingRivalIncomeRateData, row.Int(0), rates);
  }
}

void LoadQualifyingRewardData() {
  // Column 5 serves a profile exactly one season behind, column 6 all others. With target season
  // 3, a profile at 2 reads column 5 and one at 1 reads column 6. Clearing first lets a reload
  // replace targets chosen for another season.
  const bool nextSeason = Registry().m_QualifyingController->targetSeason - 1 == Profile().curSeason;
  Registry().dicQualifyingRewardData.clear();
  for (const TableRow& row : LoadTable("QualifyingReward_data")) {
    row.AddTo(Registry().dicQualifyingRewardData, row.Int(0), {row.Int(0), row.Int(nextSeason ? 5 : 6)});
  }
}

}  // namespace qianfan
