/*
 * Lists the genres and gives each its translated name and icon, all derived from the numeric value
 * of the enum.
 */
#include "company/film/filming_type.h"

#include <array>

#include "foundation/language/language_controller.h"

namespace qianfan {

Genres AllGenres() {
  Genres genres;
  for (int genre = 0; genre < kGenreCount; ++genre) genres.push_back(static_cast<FilmingType>(genre));
  return genres;
}

std::string FormatType(FilmingType type) {
  // The keys stand in the order of the enum, so a new or moved genre needs the same change here.
  constexpr std::array<const char*, kGenreCount> kKeys{
      "tx_code_Action",    "tx_code_Comedy", "tx_code_Romance",      "tx_code_Suspense",
      "tx_code_Science",   "tx_code_Crime",  "tx_code_SongAndDance", "tx_code_MartialArts",
      "tx_code_Adventure", "tx_code_War",    "tx_code_History",      "tx_code_Fantasy"};
  // A negative value becomes a huge index here, so the single comparison below rejects it along
  // with values from 12 up.
  const auto index = static_cast<std::size_t>(type);
  return index < kKeys.size() ? Tr(kKeys[index]) : "";
}

std::string GenreIcon(FilmingType type) { return Format("film_genre_{0}", static_cast<int>(type)); }

}  // namespace qianfan
