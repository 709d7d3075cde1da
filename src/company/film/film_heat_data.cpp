/*
 * Keeps the genres in a list whose order is their popularity, so a rank is a position plus one and
 * is not stored apart. The yearly update saves the old order before sorting, and a genre's move is
 * the difference between its places in both lists. Init must run first, since it fills the list
 * that ranks are read from.
 */
#include "company/film/film_heat_data.h"

#include <algorithm>
#include <map>

#include "company/film/film_tables.h"
#include "engine/host/host.h"

namespace qianfan {
namespace {

int RankIn(const Genres& ranking, FilmingType genre) {
  return static_cast<int>(std::ranges::find(ranking, genre) - ranking.begin()) + 1;
}

}  // namespace

void FilmHeatData::Init() {
  FilmHeatDicLastYear.clear();
  FilmHeatDic = AllGenres();
  for (int place = 0; place < kGenreCount - 1; ++place) {
    std::swap(FilmHeatDic[place], FilmHeatDic[RandomInt(place, kGenreCount)]);
  }
}

void FilmHeatData::UpdateFilmHeatNextYear() {
  FilmHeatDicLastYear = FilmHeatDic;
  const auto amplitude = static_cast<float>(FilmConfig().BoxOfficeFloat);
  std::map<FilmingType, float> drifted;
  // The keys are worked out before the sort because RankOf reads the very list being sorted. With
  // an amplitude of 5, a genre at rank 3 gets a key between -2 and 8.
  for (const FilmingType genre : AllGenres()) {
    drifted[genre] = static_cast<float>(RankOf(genre)) + RandomReal(-1, 1) * amplitude;
  }
  std::ranges::stable_sort(FilmHeatDic, {}, [&](FilmingType genre) { return drifted[genre]; });
}

int FilmHeatData::RankOf(FilmingType genre) const { return RankIn(FilmHeatDic, genre); }

FilmHeatState FilmHeatData::MoveOf(FilmingType genre) const {
  if (FilmHeatDicLastYear.empty()) return FilmHeatState::constant;
  // Going from rank 5 to rank 2 gives 5 - 2 = 3, a rise.
  const int placesGained = RankIn(FilmHeatDicLastYear, genre) - RankOf(genre);
  if (placesGained == 0) return FilmHeatState::constant;
  return placesGained > 0 ? FilmHeatState::rise : FilmHeatState::decline;
}

}  // namespace qianfan
