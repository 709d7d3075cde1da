/*
 * Runs the market and moves the current film through the yearly turns. The income step first
 * drifts the market and the genre heat, so a release is reckoned with the new values, and NextYear
 * then puts them on the page. A film started in one turn is passed over by that turn's Income and
 * marked as shot by its NextYear. The following Income releases it, and the following NextYear
 * shows the result and frees the place for a new film.
 */
#include "company/film/bbc_filming_controller.h"

#include <algorithm>

#include "company/film/film_texts.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

std::int64_t DriftedMarket(std::int64_t size) {
  const float percent = RandomReal(FilmConfig().totalBoxOffice_min, FilmConfig().totalBoxOffice_max);
  // The drift is in percent: -25 turns a market of 200 into 150.
  return TruncToLong((percent / 100 + 1) * static_cast<float>(size));
}

void FirstBuyRecord(const FinishFilmingData& film) {
  ThePlayer().addPlayerRecord(
      Tr("tx_code_FilmRecord", Registry().year, EscapeMarkup(film.name), GetStringMoney(film.boxOffice)));
}

}  // namespace

void BBC_FilmingController::Init() {
  Id = 0;
  m_FinishFilmDic.clear();
  FilmingHeatController.Init();
  m_FilmingDeal.ResetToggle();
  films.Clear();
  ResetFilming();
  // Both sizes start equal, so the arrow stays hidden until the first drift.
  l_totalBoxOffice = l_lastYeartotalBoxOffice = DriftedMarket(FilmConfig().totalBoxOffice);
  UpdateTotalBoxOfficeUI();
}

void BBC_FilmingController::AddInvestBtnListener() {
  if (RefusedBusiness()) return;
  if (Registry().year == ThePlayer().year_Max) return AskInTheLastYear();
  if (!RefusedInvestment()) investBtnEvent();
}

void BBC_FilmingController::AskInTheLastYear() {
  m_FilmingDeal.Init(DealType::askconfirmAge70, [this] {
    // On this path the cash is checked only after the player has agreed, since
    // AddInvestBtnListener returned before its own check.
    if (RefusedInvestment()) return;
    investBtnEvent();
    Sound().PlayOnClickButtonSound();
  });
}

bool BBC_FilmingController::RefusedInvestment() {
  if (ThePlayer().money >= FilmConfig().Investment_Amount_Array.front()) return false;
  m_FilmingTip.Init(TipType::NotEnoughMoney);
  return true;
}

void BBC_FilmingController::investBtnEvent() {
  // The pointer refers to the row inside the list, so the row has to stay where it is while the
  // film is in the making.
  nowOperatingFilm = &films.Add(*this);
  nowOperatingFilm->Init();
  investBtn.Hide();
}

void BBC_FilmingController::ResetFilming() {
  nowOperatingFilm = nullptr;
  investBtn.Show();
}

void BBC_FilmingController::ResetBBCFilming() {
  nowOperatingFilm = nullptr;
  m_FinishFilmDic.clear();
}

void BBC_FilmingController::UpdateTotalBoxOfficeData() { l_totalBoxOffice = DriftedMarket(l_lastYeartotalBoxOffice); }

void BBC_FilmingController::UpdateTotalBoxOfficeUI() {
  // The comparison has to come before last year's size is overwritten below. The new size is then
  // the base of the next drift.
  img_TotalBoxOffice.SetLook(l_totalBoxOffice > l_lastYeartotalBoxOffice ? "rise" : "fall");
  img_TotalBoxOffice.SetActive(l_totalBoxOffice != l_lastYeartotalBoxOffice);
  l_lastYeartotalBoxOffice = l_totalBoxOffice;
  tx_TotalBoxOffice.SetText(ToText(l_totalBoxOffice) + Tr("tx_code_unitE"));
}

void BBC_FilmingController::Income() {
  if (!nowOperatingFilm || !nowOperatingFilm->IfStartFilming() || !nowOperatingFilm->IfFinishFilming()) return;
  const FinishFilmingData& film = nowOperatingFilm->FilmIncome(++Id);
  // The map keeps its own copy, so HasReleased and BestBoxOffice do not depend on the film's row.
  m_FinishFilmDic.emplace(film.ID, film);
  Achievements().BoxofficeChampion(film.boxOffice);
  Achievements().Artist(film.boxOffice, film.rating);
  Achievements().Kingofrottentablets(film.boxOffice, film.rating);
}

void BBC_FilmingController::NextYear() {
  UpdateTotalBoxOfficeUI();
  FilmingHeatController.UpdateNextYearUI();
  if (!nowOperatingFilm || !nowOperatingFilm->IfStartFilming()) return;
  if (!nowOperatingFilm->IfFinishFilming()) return nowOperatingFilm->FilmingPreparation();
  // Relies on Income having run earlier in the turn, which gave the record its id and figures.
  nowOperatingFilm->FilmUpdateNextYear();
  if (nowOperatingFilm->record().ID == 1) FirstBuyRecord(nowOperatingFilm->record());
  ResetFilming();
}

bool BBC_FilmingController::HasReleased(std::string_view name) const {
  return std::ranges::any_of(m_FinishFilmDic, [name](const auto& entry) { return entry.second.name == name; });
}

Money BBC_FilmingController::BestBoxOffice() const {
  Money best = 0;
  for (const auto& [id, film] : m_FinishFilmDic) best = std::max(best, film.boxOffice);
  return best;
}

}  // namespace qianfan
