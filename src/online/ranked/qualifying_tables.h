#pragma once

#include <string>
#include <vector>

#include "engine/base/numbers.h"
#include "foundation/profile/progression_records.h"

namespace qianfan {

struct QualifyingBigLevel;

// A grade, such as "青铜 III".
struct QualifyingSmallLevel {
  int ID = 0;
  const QualifyingBigLevel* fatherLevel = nullptr;
  Qualifying_SmallLevel smallLevel = Qualifying_SmallLevel::Level3;
  std::string Name;
  int selfLevelPoint = 0;  // the points needed to hold it
  int ProgressPoint = 0;   // the length of its bar
  std::string iconName;
  std::string sharePicName;
  const QualifyingSmallLevel* formerLv = nullptr;
  const QualifyingSmallLevel* nextLv = nullptr;

  Qualifying_BigLevel tier() const;
  // The top tier has one grade and no ceiling.
  bool IsWangzhe() const { return tier() == Qualifying_BigLevel::Wangzhe; }
};

// A tier, such as "青铜".
struct QualifyingBigLevel {
  Qualifying_BigLevel bigLevel = Qualifying_BigLevel::Qingtong;
  std::string Name;
  std::vector<const QualifyingSmallLevel*> listSmallLevel;
  int lowestPoint = 0;  // no match takes a player below it, except in the top tier
  std::string iconName;
  std::string msgTitleTableName;
  std::string bgNameLU, bgNameLD, bgNameRU, bgNameRD;

  const QualifyingSmallLevel* GetSamllLv(Qualifying_SmallLevel lv) const;
};

// What a finishing place is worth. The last row is for leaving early.
struct QualifyingRankingData {
  int ID = 0;
  int rankNum = 0;
  int changePoint = 0;
  std::string comment;
  std::string word;
  float talentPointRewardRate = 1;
  std::string iconName;
  int qingtongProtect = 0;
  int baiyinProtect = 0;

  // With the protection of the two lowest tiers.
  int ChangeIn(Qualifying_BigLevel tier) const;
};

// Three bands of yearly growth, each with a cumulative chance in per cent.
struct QualifyingRivalIncomeRate {
  struct Band {
    float rate = 0;
    float incomeRateMin = 0;
    float incomeRateMax = 0;
  };

  int ID = 0;
  std::vector<Band> bands;
};

// The rivals of the grade with the same ID.
struct QualifyingRivalCharacter {
  int ID = 0;
  std::string levelName;
  Qualifying_BigLevel bigLv = Qualifying_BigLevel::None;
  Qualifying_SmallLevel smallLv = Qualifying_SmallLevel::None;
  Money initMoneyCoefficient = 0;
  int initMoneyMin = 0, initMoneyMax = 0;
  float rushMin = 0, rushMax = 0;
  float exRushMin = 0, exRushMax = 0;
  int rushIncomeID = 0, keepIncomeID = 0;
  int retiredMin = 0, retiredMax = 0;
  const QualifyingRivalIncomeRate* rushIncomeData = nullptr;
  const QualifyingRivalIncomeRate* keepIncomeData = nullptr;
};

// Where a grade begins the next season.
struct QualifyingRewardData {
  int ID = 0;
  int targetLvID = 1001;
};

void LoadQualifyingNameData();
void LoadQualifyingLevelData();
void LoadQualifyingRankingData();
void LoadQualifyingRivalCharacterData();
void LoadQualifyingRivalIncomeRateData();
void LoadQualifyingRewardData();

}  // namespace qianfan
