#pragma once

#include <string>
#include <vector>

namespace qianfan {

// The genres. The player knows Plot as crime, Terror as the musical and Erotic as adventure.
enum class FilmingType {
  Action,
  Comedy,
  Romance,
  Suspense,
  Science,
  Plot,
  Terror,
  MartialArts,
  Erotic,
  War,
  History,
  Fantasy
};
inline constexpr int kGenreCount = 12;

using Genres = std::vector<FilmingType>;

Genres AllGenres();
// The genre's name; "" for a value that is none.
std::string FormatType(FilmingType type);
std::string GenreIcon(FilmingType type);

}  // namespace qianfan
