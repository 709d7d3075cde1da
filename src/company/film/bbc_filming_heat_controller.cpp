/*
 * Shows the genre ranking, one row for each genre in the order of FilmHeatDic. Init adds only the
 * rows that are lacking, so a new life reuses the old ones.
 */
#include "company/film/bbc_filming_heat_controller.h"

#include "engine/base/format.h"

namespace qianfan {

void BBC_FilmHeat::BBC_FilmHeatPfUpdate(int num, FilmingType type, FilmHeatState filmHeatState) {
  tx_filmTypeNum.SetText(ToText(num));
  tx_filmType.SetText(FormatType(type));
  // An unmoved genre gets the look of a fall too, but the next line hides it.
  img_filmHeatFloat.SetLook(filmHeatState == FilmHeatState::rise ? "rise" : "fall");
  img_filmHeatFloat.SetActive(filmHeatState != FilmHeatState::constant);
}

void BBC_FilmingHeatController::Init() {
  filmHeatData.Init();
  while (heatRows.size() < kGenreCount) heatRows.Add();
  UpdateNextYearUI();
}

void BBC_FilmingHeatController::UpdateNextYearUI() {
  for (int place = 0; const FilmingType genre : filmHeatData.FilmHeatDic) {
    heatRows[place].BBC_FilmHeatPfUpdate(place + 1, genre, filmHeatData.MoveOf(genre));
    ++place;
  }
}

}  // namespace qianfan
