/*
 * Carries one film from its preparation to its release. Start stores the finished plan,
 * FilmingPreparation marks it as shot, FilmIncome works out and pays the result, and
 * FilmUpdateNextYear shows it. The controller makes these calls over two turns and tells the
 * stages apart by ifStartFilming and FilmingYear.
 */
#include "company/film/bbc_filming.h"

#include <utility>

#include "company/film/bbc_filming_controller.h"
#include "company/film/film_texts.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

BBC_Filming::BBC_Filming(Node* parent, BBC_FilmingController& controller)
    : Button(parent, "BBC_Filming", Click([this] { filmingOperatingObj.Show(); })), filmingController(controller) {}

void BBC_Filming::Init() {
  tx_FilmName.SetText(Tr("tx_code_ReadyFilming"));
  filmingOperatingObj.Init();
}

void BBC_Filming::ResetDealPopup() {
  filmingController.m_FilmingDeal.Init(DealType::reset, Click([this] { DestroyFilming(); }));
}

void BBC_Filming::DestroyFilming() {
  // The controller drops its pointer to this film before the film destroys itself, or
  // nowOperatingFilm would point at a dead row.
  filmingController.ResetFilming();
  Destroy();
}

void BBC_Filming::Start(FinishFilmingData film) {
  m_finishFilmData = std::move(film);
  SetIfStartFilming(true);
  DestroyBtn.Hide();
  filmName.SetText(m_finishFilmData.name);
  filmName.Show();
  ShowStage(Tr("tx_code_Filming"));
}

void BBC_Filming::FilmingPreparation() {
  // Makes IfFinishFilming true, so the next Income releases the film.
  FilmingYear = 2;
  ShowStage(Tr("tx_code_FilmingPreparation"));
}

void BBC_Filming::ShowStage(const std::string& stage) {
  tx_FilmName.SetText(stage);
  filmingOperatingObj.ShowStage(stage);
}

const FinishFilmingData& BBC_Filming::FilmIncome(int id) {
  FinishFilmingData& film = m_finishFilmData;
  film.ID = id;
  // Fills in the box office, income, word of mouth and rating, which the payment and the hint
  // below read.
  CalcFilmBoxOffice(film, filmingController.heat(), filmingController.l_totalBoxOffice);
  ThePlayer().Earn(film.incomes);
  Hints().ShowBBCIncome(
      Tr("tx_code_FilmIncomes", EscapeMarkup(film.name), FormatWordofMouth(film.wordOfMouth),
         FormatBoxOffice(film.boxOffice), GetStringMoney(film.boxOffice), GetStringMoney(film.incomes)),
      BBCHint::BBC_Normal, true);
  return film;
}

void BBC_Filming::FilmUpdateNextYear() {
  filmingbg.Hide();
  finishbg.Present(m_finishFilmData);
  filmingOperatingObj.UpdateFilmFinishUI(m_finishFilmData);
}

}  // namespace qianfan
