#pragma once

#include "company/film/filming_type.h"

namespace qianfan {

// Which way a genre moved in the last year; `rise` is towards rank 1.
enum class FilmHeatState { constant, rise, decline };

// The genres by popularity. Rank 1 is the most popular.
class FilmHeatData {
 public:
  // Deals the first ranking of a life.
  void Init();
  void UpdateFilmHeatNextYear();

  int RankOf(FilmingType genre) const;
  FilmHeatState MoveOf(FilmingType genre) const;

  // Both in the order of rank. The second is empty until the first drift.
  Genres FilmHeatDic;
  Genres FilmHeatDicLastYear;
};

}  // namespace qianfan
