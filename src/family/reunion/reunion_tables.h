#pragma once

#include <string>

namespace qianfan {

enum class ClassmatesReunionSort { None, TotalMoney, Health, Reputation, House, Car };

// One of the things that classmates compare.
struct ClassmatesReunionTypeData {
  int ID = 0;
  std::string name;
  ClassmatesReunionSort sort = ClassmatesReunionSort::None;
  int weight = 0;
  int rate = 0;  // the weights of the kinds before it
};

// The rankings of houses and cars have a column for each of these decades.
inline constexpr int kFirstReunionAge = 30;
inline constexpr int kLastRankedDecade = 90;

void LoadClassmatesReunion_TypeRate_Data();
void LoadClassmateReunionCarRankingEvent();
void LoadClassmateReunionHouseRankingEvent();

}  // namespace qianfan
