/*
 * Works out the result of a film from its plan, the genre heat and the market size. Director, cast
 * and a random factor multiply into the word of mouth, which alone sets the rating. Multiplied
 * further by the heat, the market and the investment it becomes the box office, and the player's
 * income is a share of that. The film must have at least one genre and one actor, since the skills
 * are means over them.
 */
#include "company/film/box_office.h"

#include <algorithm>
#include <cmath>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"

namespace qianfan {
namespace {

// Keeps a factor above zero, as a zero or negative one would wipe out the whole product or turn
// its sign.
constexpr float kLeastFactor = 0.01f;

template <class Item, class Value>
float MeanOver(const std::vector<Item>& items, Value value) {
  float sum = 0;
  for (const Item& item : items) sum += static_cast<float>(value(item));
  // The list must not be empty, or this divides by zero.
  return sum / static_cast<float>(items.size());
}

float MeanSkill(const FilmerData& person, const Genres& genres) {
  return MeanOver(genres, [&](FilmingType genre) { return person.SkillIn(genre); });
}

// Flat around a skill of 50, and steep towards both ends.
float SkillFactor(float base, int slope, float skill) {
  // The cube runs from -0.125 at skill 0 through 0 at 50 to 0.125 at 100. With a base of 1 and a
  // slope of 4 the factor is 0.5, 1 and 1.5.
  const auto cube = static_cast<float>(std::pow(double{skill / 100 - 0.5f}, 3));
  return std::max(kLeastFactor, base + static_cast<float>(slope) * cube);
}

float CalcDirectorF1(const FinishFilmingData& film) {
  return SkillFactor(static_cast<float>(FilmConfig().directB1), FilmConfig().directK1,
                     MeanSkill(film.director, film.filmingTypesList));
}

float CalcActorF2(const FinishFilmingData& film) {
  const FilmingConfigData& config = FilmConfig();
  const float skill =
      MeanOver(film.actorList, [&](const ActorData& actor) { return MeanSkill(actor, film.filmingTypesList); });
  // Scales the skill before it is cubed, so a larger cast can lift it past 100. With actorN2 at
  // 0.1, three actors turn a skill of 50 into 65.
  const float castBonus = 1 + config.actorN2 * static_cast<float>(film.actorList.size());
  return SkillFactor(config.actorB2, config.actorK2, skill * castBonus);
}

float CalcExertF3() { return RandomReal(0.9f, 1.1f); }

// The hotter the genres, the higher it is and the wider it may swing.
float CalcMarketF4(const Genres& genres, const FilmHeatData& heat) {
  constexpr int kBelowLastRank = kGenreCount + 1;
  const FilmingConfigData& config = FilmConfig();
  const float rank = MeanOver(genres, [&](FilmingType genre) { return heat.RankOf(genre); });
  // With nine genres the divisor is 10: a mean rank of 2 swings between -0.8 and 0.8, one of 8
  // between -0.2 and 0.2.
  const float swing = RandomReal(rank / kBelowLastRank - 1, 1 - rank / kBelowLastRank);
  return config.matker_MatchK4 * (static_cast<float>(config.matker_MatchB4 + kBelowLastRank) - rank) *
         (1 + config.matker_MatchN4 * swing);
}

float CalcMarketF5(std::int64_t marketSize) {
  const FilmingConfigData& config = FilmConfig();
  return std::max(kLeastFactor, config.market_modulusN5 * static_cast<float>(marketSize) * config.market_modulusK5);
}

float CalcInvesF6(Money investment) { return FilmConfig().investN6 * static_cast<float>(investment); }

// The genres that a film-star spouse lifts.
bool IsStarVehicle(FilmingType genre) {
  return genre == FilmingType::Science || genre == FilmingType::Terror || genre == FilmingType::Erotic;
}

float RatingOf(float wordOfMouth) {
  float rating = 1.1f;
  for (const FilmRating& row : Registry().filmTables->m_FilmRatingDic) {
    // The rows have to rise by threshold, and the last one not above the word of mouth counts.
    // With thresholds 1, 2 and 3, a value of 2.5 takes the second row; below the first it stays at
    // 1.1.
    if (row.threshold > wordOfMouth) break;
    rating = row.rating;
    if (row.threshold == wordOfMouth) break;
  }
  return rating;
}

}  // namespace

void CalcFilmBoxOffice(FinishFilmingData& film, const FilmHeatData& heat, std::int64_t marketSize) {
  film.wordOfMouth = CalcDirectorF1(film) * CalcActorF2(film) * CalcExertF3();
  film.boxOffice = TruncToLong(film.wordOfMouth * CalcMarketF4(film.filmingTypesList, heat) * CalcMarketF5(marketSize) *
                               CalcInvesF6(film.investment_Amount));
  // One such genre is enough, and more do not add up. It comes before the income is taken, so the
  // player's share rises too, while the rating stays untouched.
  if (std::ranges::any_of(film.filmingTypesList, IsStarVehicle)) {
    film.boxOffice = RoundToLong(ThePlayer().filmIncomeUpRate * static_cast<double>(film.boxOffice));
  }
  film.incomes = TruncToLong(FilmConfig().incomesNum * static_cast<float>(film.boxOffice));
  film.rating = RatingOf(film.wordOfMouth);
}

}  // namespace qianfan
