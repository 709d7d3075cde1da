#pragma once

#include <optional>
#include <vector>

#include "company/film/bbc_film_actor.h"
#include "company/film/bbc_film_director.h"
#include "company/film/bbc_film_name.h"
#include "company/film/bbc_filming_deal.h"
#include "company/film/bbc_filming_tip.h"
#include "company/film/film_result_view.h"

namespace qianfan {

class BBC_Filming;
class BBC_FilmingController;

// The page of one film: it is prepared here, locked when shooting starts, and shows its result after the release.
class BBC_FilmingOperating : public Page {
 public:
  BBC_FilmingOperating(BBC_Filming* film, BBC_FilmingController& controller);

  // Opens the page, and over it the choice of the investment.
  void Init();
  void SetInvestment(int id);
  void CancelInvest();
  // Lets the whole crew go.
  void ResetAll();
  void TipNotEnoughMoney();

  // In the order in which their roles were opened.
  std::vector<ActorData> GetUsedActorsData() const;
  void ShowStage(const std::string& stage) { StartFilming.SetLabel(stage); }
  void UpdateFilmFinishUI(const FinishFilmingData& film);

  BBC_FilmingTip& tipObj;
  BBC_FilmingDeal& dealObj;
  InvestData investData;
  std::vector<BBC_FilmActor*> actorDic;  // the opened roles

 private:
  static constexpr int actorNum = 4;

  void OnActivate() override { ShowCash(); }
  void OnFrame(float /*seconds*/) override { ShowCash(); }
  void ShowCash();
  void OpenGenres();
  void UpDataSelectedTypeUI();
  void RandomFilmNameBySelectedType();
  bool ifHaveActor() const { return !GetUsedActorsData().empty(); }
  std::optional<TipType> ObstacleToStart() const;
  void AddStartFilmingListener();
  void ConfirmFilming();

  BBC_Filming& filming;
  BBC_FilmingController& filmingController;
  // Each film draws from its own copy of the tables.
  CrewPool tempAllDirectorDataBase;
  CrewPool tempAllActorDataBase;

  ui::Text txCash{this, "txCash"};
  Node preparation{this, "preparation"};
  ui::Text tx_InvestNum{&preparation, "tx_InvestNum"};
  ui::Button addTypesOfBtn{&preparation, "addTypesOfBtn", Click([this] { OpenGenres(); })};
  Node addTypesOfBtnTip{&preparation, "addTypesOfBtnTip"};
  ui::List<BBC_SelectedType> selectType{&preparation, "selectType"};
  BBC_FilmName s_FilmName{&preparation};
  ui::Button randomFilmNameBtn{&preparation, "randomFilmNameBtn", Click([this] { RandomFilmNameBySelectedType(); })};
  BBC_FilmDirector director;
  ui::List<BBC_FilmActor> Allactor{&preparation, "Allactor"};
  ui::Button StartFilming{&preparation, "StartFilming", [this] { AddStartFilmingListener(); }};
  FilmResultView FinishFilmUI{this};
};

}  // namespace qianfan
