/*
 * Keeps the genre heat and the rows that show it. The data and the display are updated by separate
 * calls, so a release can use the new heat before the page shows it.
 */
#pragma once

#include "company/film/film_heat_data.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// One place of the genre ranking.
class BBC_FilmHeat : public Node {
 public:
  explicit BBC_FilmHeat(Node* parent) : Node(parent, "BBC_FilmHeat") {}

  void BBC_FilmHeatPfUpdate(int num, FilmingType type, FilmHeatState filmHeatState);

 private:
  ui::Text tx_filmTypeNum{this, "tx_filmTypeNum"};
  ui::Text tx_filmType{this, "tx_filmType"};
  Node img_filmHeatFloat{this, "img_filmHeatFloat", kHidden};
};

// The genre ranking on the film page.
class BBC_FilmingHeatController : public Node {
 public:
  explicit BBC_FilmingHeatController(Node* parent) : Node(parent, "FilmingHeatController") {}

  void Init();
  // Changes the data alone; the rows keep the old ranking until UpdateNextYearUI.
  void UpdateFilmHeatNextYear() { filmHeatData.UpdateFilmHeatNextYear(); }
  void UpdateNextYearUI();

  FilmHeatData filmHeatData;

 private:
  ui::List<BBC_FilmHeat> heatRows{this, "heatRows"};
};

}  // namespace qianfan
