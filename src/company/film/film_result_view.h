/*
 * Declares the display of a released film in a short and a full form. The full view derives from
 * the short one and reuses its Present for the title, rating and box office. Both start hidden and
 * appear once Present has filled them.
 */
#pragma once

#include <string>

#include "company/film/box_office.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// The label of one of a film's genres.
class BBC_SelectedType : public Node {
 public:
  BBC_SelectedType(Node* parent, FilmingType type);

 private:
  ui::Image icon{this, "icon"};
  ui::Text tx_TypeName{this, "tx_TypeName"};
};

// A released film's title, rating and box office.
class FilmVerdict : public Node {
 public:
  // The node's name is a parameter so that a derived view can pass its own, as FilmResultView
  // does.
  FilmVerdict(Node* parent, std::string name) : Node(parent, std::move(name), kHidden) {}

  void Present(const FinishFilmingData& film);

 private:
  ui::Text tx_FilmName_Final{this, "tx_FilmName_Final"};
  ui::Text tx_rating{this, "tx_rating"};
  ui::Text tx_boxoffice{this, "tx_boxoffice"};
};

// All about a released film.
class FilmResultView : public FilmVerdict {
 public:
  explicit FilmResultView(Node* parent) : FilmVerdict(parent, "FinishFilmUI") {}

  // investId is the id of an investment level and not an amount; an id outside the levels leaves
  // that label empty.
  void UpdateFilmFinishUI(const FinishFilmingData& film, int investId);

 private:
  ui::List<BBC_SelectedType> tx_FilmType_Final{this, "tx_FilmType_Final"};
  ui::Text tx_Invest_Final{this, "tx_Invest_Final"};
  ui::Text tx_Incomes{this, "tx_Incomes"};
  ui::Text tx_Director_Final{this, "tx_Director_Final"};
  ui::List<ui::Text> tx_Actors_Final{this, "tx_Actors_Final"};
};

}  // namespace qianfan
