/*
 * Fills the labels of a result view from one released film. UpdateFilmFinishUI starts with
 * Present, which sets the labels shared with the plain verdict and shows the node. It then adds
 * the genres, investment, income and crew.
 */
#include "company/film/film_result_view.h"

#include "company/film/bbc_filmer.h"
#include "company/film/film_texts.h"
#include "engine/base/format.h"

namespace qianfan {

BBC_SelectedType::BBC_SelectedType(Node* parent, FilmingType type) : Node(parent, "BBC_SelectedType") {
  icon.SetSprite(GenreIcon(type));
  tx_TypeName.SetText(FormatType(type));
}

void FilmVerdict::Present(const FinishFilmingData& film) {
  tx_FilmName_Final.SetText(film.name);
  tx_rating.SetText(ToText(film.rating, "f1"));
  tx_boxoffice.SetText(GetStringMoney(film.boxOffice));
  Show();
}

void FilmResultView::UpdateFilmFinishUI(const FinishFilmingData& film, int investId) {
  Present(film);
  // Rows are only added and the lists are not emptied here, so this expects a view that has not
  // been filled yet.
  for (const FilmingType genre : film.filmingTypesList) tx_FilmType_Final.Add(genre);
  tx_Invest_Final.SetText(FormatInvestNum(investId));
  tx_Incomes.SetText(GetStringMoney(film.incomes));
  ShowFilmer(tx_Director_Final, film.director);
  for (const ActorData& actor : film.actorList) ShowFilmer(tx_Actors_Final.Add("actor"), actor);
}

}  // namespace qianfan
