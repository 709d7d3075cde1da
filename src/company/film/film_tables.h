#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "company/film/filming_type.h"
#include "engine/base/numbers.h"

namespace qianfan {

inline constexpr int kLowestInvestment = 1001;
inline constexpr int kInvestmentLevels = 5;

struct FilmingConfigData {
  // The cash that each investment level asks the player to hold.
  std::array<Money, kInvestmentLevels> Investment_Amount_Array{};
  // The market's yearly change in percent, and its size in 亿.
  float totalBoxOffice_min = 0;
  float totalBoxOffice_max = 0;
  std::int64_t totalBoxOffice = 0;
  int BoxOfficeFloat = 5;  // how many places a genre's heat may drift in a year
  // The prices of a slot's first draw.
  Money randomDirectorCost = 0;
  Money randomActorCost = 0;
  float renownNum = 0;   // luck for each point of reputation
  float incomesNum = 0;  // the player's share of the box office
  int createActorCost = 0;
  // The coefficients of the box office's factors.
  int directK1 = 0;
  int directB1 = 0;
  int actorK2 = 0;
  float actorB2 = 0;
  float actorN2 = 0;
  float matker_MatchK4 = 0;
  int matker_MatchB4 = 0;
  float matker_MatchN4 = 0;
  float market_modulusK5 = 0;
  float market_modulusN5 = 0;
  float investN6 = 0;
};

struct InvestData {
  int id = 0;
  Money investNum = 0;
  int luckyNum = 0;  // added to the luck of every draw
  float marketNum = 0;
};

// The lowest luck that draws a person of each quality.
struct LuckNumData {
  int Id = 0;
  std::string quality;
  int white = 0;
  int green = 0;
  int blue = 0;
  int purple = 0;
  int origin = 0;  // orange
};

enum class FilmerType { Actor, Director };

struct FilmerData {
  int SkillIn(FilmingType genre) const { return skills.at(static_cast<std::size_t>(genre)); }

  int id = 0;
  std::string name;
  std::string quality;  // 橙, 紫, 蓝, 绿 or 白, in both scripts
  FilmerType filmerType = FilmerType::Actor;
  bool ifUsed = false;  // in a film's own pool: works on that film
  std::array<int, kGenreCount> skills{};
};
using ActorData = FilmerData;
using DirectorData = FilmerData;
using CrewPool = std::map<int, FilmerData>;

struct FilmRating {
  float threshold = 0;  // of the word of mouth
  float rating = 0;
};

struct FilmTables {
  FilmingConfigData m_filmingConfigData;
  std::map<int, InvestData> m_InvestDataDic;
  std::map<int, LuckNumData> m_LuckyNumDataDic;
  std::map<FilmingType, std::vector<std::string>> m_FilmTypeToName;
  std::vector<FilmRating> m_FilmRatingDic;
  CrewPool m_directorsData;
  CrewPool m_actorsData;
};

const FilmingConfigData& FilmConfig();
// A level that the table lacks is logged, and costs and brings nothing.
InvestData InvestmentLevel(int id);

void LoadFilmRatingData();
void LoadActorsData();
void LoadDirectorData();
void LoadFilmingConfigData();
void LoadFilmNameData();
void LoadFilmLuckyNumData();
void LoadInvestFilmData();

}  // namespace qianfan
