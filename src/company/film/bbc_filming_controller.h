#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "company/business.h"
#include "company/film/bbc_filming.h"
#include "company/film/bbc_filming_heat_controller.h"
#include "company/film/toggle_controller.h"

namespace qianfan {

// The film business of one life: the market, and one film in the making at a time.
class BBC_FilmingController : public Business {
 public:
  explicit BBC_FilmingController(Node* parent) : Business(parent, "FilmPage") {}

  void Init();

  // The income step of the yearly turn, in this order.
  void UpdateTotalBoxOfficeData();
  void UpdateFilmHeatDataIncomes() { FilmingHeatController.UpdateFilmHeatNextYear(); }
  void Income();
  // Later in the same turn.
  void NextYear();

  // A new film may be begun.
  void ResetFilming();
  // Forgets the film in the making and all releases. Their rows stay on the page.
  void ResetBBCFilming();

  bool ifHadFilming() const { return !m_FinishFilmDic.empty(); }
  bool HasReleased(std::string_view name) const;
  // 0 without a release.
  Money BestBoxOffice() const;
  const Genres& GetSelectFilmType() const { return toggleController.GetSelectType(); }
  const FilmHeatData& heat() const { return FilmingHeatController.filmHeatData; }

  std::map<int, FinishFilmingData> m_FinishFilmDic;  // this life's releases
  std::int64_t l_totalBoxOffice = 0;                 // the size of the market, in 亿

  BBC_FilmingTip m_FilmingTip{this};
  BBC_FilmingDeal m_FilmingDeal{this};
  ToggleController toggleController{this, m_FilmingTip};
  BBC_DirectorShow directorShow{this};

 private:
  void AddInvestBtnListener();
  void AskInTheLastYear();
  // Tells the player, and returns true, if the cash is short of the lowest investment.
  bool RefusedInvestment();
  void investBtnEvent();
  void UpdateTotalBoxOfficeUI();

  std::int64_t l_lastYeartotalBoxOffice = 0;
  BBC_Filming* nowOperatingFilm = nullptr;
  int Id = 0;  // of this life's latest release

  ui::Text tx_TotalBoxOffice{this, "tx_TotalBoxOffice"};
  Node img_TotalBoxOffice{this, "img_TotalBoxOffice", kHidden};
  BBC_FilmingHeatController FilmingHeatController{this};
  ui::List<BBC_Filming> films{this, "films"};
  ui::Button investBtn{this, "investBtn", Click([this] { AddInvestBtnListener(); }), kHidden};
};

}  // namespace qianfan
