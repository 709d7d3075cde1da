#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "company/film/film_heat_data.h"
#include "company/film/film_tables.h"

namespace qianfan {

// A film as it was made and, once it is released, how it did.
struct FinishFilmingData {
  int ID = 0;  // 1 for the first release of a life
  std::string name;
  Money investment_Amount = 0;
  Genres filmingTypesList;
  DirectorData director;
  std::vector<ActorData> actorList;

  Money boxOffice = 0;
  float wordOfMouth = 0;
  Money incomes = 0;  // the player's share
  float rating = 0;
};

// Fills in the film's results. The crew's skill in its genres and the luck of the shoot make the word of mouth; the
// genres' heat, the size of the market (in 亿) and the investment turn that into money.
void CalcFilmBoxOffice(FinishFilmingData& film, const FilmHeatData& heat, std::int64_t marketSize);

}  // namespace qianfan
