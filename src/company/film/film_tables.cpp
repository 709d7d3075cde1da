/*
 * Reads the film business's tables into the shared Registry().filmTables and gives access to the
 * settings and investment levels. Each loader handles one table and replaces what an earlier load
 * left there. Values are picked by column number, so the code depends on the column order of the
 * tables. The accessors return whatever is loaded at that moment, so the loaders have to run
 * before them.
 */
#include "company/film/film_tables.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

CrewPool LoadCrew(const std::string& table, FilmerType type) {
  constexpr int kFirstSkillColumn = 3;
  CrewPool crew;
  for (const TableRow& row : LoadTable(table)) {
    FilmerData person{.id = row.Int(0), .name = row.Text(1), .quality = row.Text(2), .filmerType = type};
    // The skills fill columns 3 to 14, one for each genre in the order of FilmingType, which lets
    // SkillIn index them by the enum's value.
    for (int genre = 0; genre < kGenreCount; ++genre) person.skills[genre] = row.Int(kFirstSkillColumn + genre);
    // Of two rows with the same id the first is kept, and the second is only complained about.
    if (!crew.emplace(person.id, person).second) row.Complain("duplicate key");
  }
  return crew;
}

FilmingConfigData ReadFilmConfig(const TableRow& row) {
  // Designated initializers must follow the order of declaration, so the column numbers jump
  // about: 9 to 12 stand before 6 to 8. Column 0 is not read.
  return {.Investment_Amount_Array = {row.Long(1), row.Long(2), row.Long(3), row.Long(4), row.Long(5)},
          .totalBoxOffice_min = row.Float(10),
          .totalBoxOffice_max = row.Float(11),
          .totalBoxOffice = row.Long(12),
          .BoxOfficeFloat = row.Int(9),
          .randomDirectorCost = row.Long(6),
          .randomActorCost = row.Long(7),
          .renownNum = row.Float(8),
          .incomesNum = row.Float(13),
          .createActorCost = row.Int(14),
          .directK1 = row.Int(15),
          .directB1 = row.Int(16),
          .actorK2 = row.Int(17),
          .actorB2 = row.Float(18),
          .actorN2 = row.Float(19),
          .matker_MatchK4 = row.Float(20),
          .matker_MatchB4 = row.Int(21),
          .matker_MatchN4 = row.Float(22),
          .market_modulusK5 = row.Float(23),
          .market_modulusN5 = row.Float(24),
          .investN6 = row.Float(25)};
}

}  // namespace

// Refers to the stored settings and not to a copy, so a later load changes what a holder of the
// reference sees.
const FilmingConfigData& FilmConfig() { return Registry().filmTables->m_filmingConfigData; }

InvestData InvestmentLevel(int id) {
  const auto& levels = Registry().filmTables->m_InvestDataDic;
  if (const auto found = levels.find(id); found != levels.end()) return found->second;
  LogError(Format("there is no investment level {0}", id));
  return {.id = id};
}

void LoadFilmRatingData() {
  Registry().filmTables->m_FilmRatingDic = LoadRecords("Filming/FilmRating_data", [](const TableRow& row) {
    return FilmRating{.threshold = row.Float(0), .rating = row.Float(1)};
  });
}

void LoadActorsData() { Registry().filmTables->m_actorsData = LoadCrew("Filming/Actors_data", FilmerType::Actor); }

void LoadDirectorData() {
  Registry().filmTables->m_directorsData = LoadCrew("Filming/Directors_data", FilmerType::Director);
}

void LoadFilmingConfigData() {
  const auto rows = LoadRecords("Filming/FilmingConfigData_data", ReadFilmConfig);
  // If the table has several rows, the last one counts. Without rows the defaults of the struct
  // apply, such as a BoxOfficeFloat of 5 and prices of 0.
  Registry().filmTables->m_filmingConfigData = rows.empty() ? FilmingConfigData{} : rows.back();
}

void LoadFilmNameData() {
  constexpr int kFirstTitleColumn = 2;
  constexpr int kTitlesPerGenre = 34;
  auto& titlesByGenre = Registry().filmTables->m_FilmTypeToName;
  titlesByGenre.clear();
  for (const TableRow& row : LoadTable("Filming/FilmName_data")) {
    // The genre comes from the row's number and not from a column: row 1 is Action and row 12 is
    // Fantasy. Reordering the rows would give the titles to other genres.
    std::vector<std::string>& titles = titlesByGenre[static_cast<FilmingType>(row.number() - 1)];
    for (int i = 0; i < kTitlesPerGenre; ++i) titles.push_back(row.Text(kFirstTitleColumn + i));
  }
}

void LoadFilmLuckyNumData() {
  auto& thresholds = Registry().filmTables->m_LuckyNumDataDic;
  thresholds.clear();
  for (const TableRow& row : LoadTable("Filming/LuckyNum_data")) {
    const LuckNumData luck{.Id = row.Int(0),
                           .quality = row.Text(1),
                           .white = row.Int(2),
                           .green = row.Int(3),
                           .blue = row.Int(4),
                           .purple = row.Int(5),
                           .origin = row.Int(6)};
    // emplace leaves an existing entry alone, so the first row with an id wins.
    thresholds.emplace(luck.Id, luck);
  }
}

void LoadInvestFilmData() {
  auto& levels = Registry().filmTables->m_InvestDataDic;
  // Emptied first because emplace below would not overwrite the levels of an earlier load.
  levels.clear();
  for (const TableRow& row : LoadTable("Filming/Invest_data")) {
    const InvestData level{
        .id = row.Int(0), .investNum = row.Long(1), .luckyNum = row.Int(2), .marketNum = row.Float(3)};
    levels.emplace(level.id, level);
  }
}

}  // namespace qianfan
