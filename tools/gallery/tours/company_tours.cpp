/*
 * Founds the player's standing in the company, then visits its teams, mines and foreign trade in
 * one life. Money is set directly before the steps that need it, and chance is dictated through
 * tour.random where a picture depends on the outcome. The parts follow each other on the company
 * page, so one must leave it open for the next.
 */
#include "company/mine/bbc_coal_mine_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "gallery/tour.h"

namespace qianfan {
namespace {

void RevealTheCompany(Tour& tour) {
  ThePlayer().money = 25'000'000;
  tour.NextYear();
  tour.Run(2);
  tour.Shoot("revealed");
  // Raised only after the reveal has been pictured, to pay for the teams and mines bought later.
  ThePlayer().money = 8'640'000'000;
  tour.Press("BBC_Button");
  tour.Press("introduce_btn");
  tour.Shoot("explanation");
  tour.Press("btnOk");
}

void VisitTeams(Tour& tour) {
  tour.Press("m_BallTeamList/1/btnDetail");
  tour.Shoot("team-for-sale");
  tour.Press("TeamDetail/buy_Button");
  tour.Shoot("team-deal");
  tour.Press("buyButton");
  tour.Press("ratings/0/btnUpgrade");
  tour.Shoot("team-upgrade");
  // Queued right before the press, because the queue serves the next integer draw whatever asks
  // for it. This one leads to the failed upgrade.
  tour.random.Queue({99});
  tour.Press("upButton");
  tour.Shoot("team-upgrade-failed");
  tour.Press("objBtnModeChange");
  for (const char* rating : {"ratings/1/btnUpgrade", "ratings/4/btnUpgrade", "ratings/0/btnUpgrade"}) {
    tour.Press(rating);
    tour.Press("btnOk");
  }
  tour.Run(1);
  tour.Shoot("team-owned");
  tour.Press("close_Btn");
  tour.NextYear();
  tour.Shoot("teams");
}

void VisitMines(Tour& tour) {
  BBC_CoalMineController& mines = *Registry().m_BBC_CoalMineController;
  tour.Press("coalMine_btn");
  // The three rows go through the same purchase, but the deal is pictured on the first and the
  // result on the last.
  for (const std::string row : {"0", "1", "2"}) {
    tour.Press("m_CoalMineList/" + row + "/buy_Button");
    if (row == "0") tour.Shoot("mine-deal");
    tour.Press("buyButton");
    if (row == "2") tour.Shoot("mine-owned");
    tour.DismissAll();
  }
  // A ban for the first, the end of the second, and a good year for the third.
  tour.random.Queue({0, 80, 0, 99, 99});
  // The controller is called directly instead of passing a year in the whole game, where other
  // rules could take the five queued draws first.
  mines.Income();
  mines.NextYear();
  tour.Shoot("mines");
  tour.Press("m_CoalMineList/0/btnDetail");
  tour.Shoot("mine-banned");
  tour.Press("close_Btn");
  tour.Press("m_CoalMineList/1/btnDetail");
  tour.Shoot("mine-closed");
  tour.Press("close_Btn");
  ThePlayer().tag_turnCoalToPetroleum = true;
  // The tag has to be set before this call for the mines to turn into oil fields.
  mines.ExChangeCoalAndPetroleum();
  tour.Shoot("oil-fields");
}

void VisitTrade(Tour& tour) {
  ThePlayer().money = 1'234'567'890'123'456'789;
  tour.Press("fTrade_btn");
  tour.Shoot("trade");
  tour.Press("listAreas/6");
  tour.Press("btnInvest");
  tour.Drag("slider", 62'000'000'000);
  tour.Shoot("trade-invest");
  tour.Press("btnConfirm");
  tour.Shoot("trade-invested");
  tour.Press("btnSell");
  tour.Drag("slider", 20'000'000'000);
  tour.Shoot("trade-sell");
  tour.Press("close_Btn");
  // Asked for more than the cash, the slider stops at what there is.
  ThePlayer().money = 15'150'000'000;
  tour.Press("listAreas/5");
  tour.Press("btnInvest");
  // The request is 20.9 billion against 15.15 billion in cash.
  tour.Drag("slider", 20'900'000'000);
  tour.Shoot("trade-invest-short");
}

void VisitCompany(Tour& tour) {
  tour.StartInLife();
  // Nothing but the company happens by chance.
  tour.random.Always(0, 100, 99);
  RevealTheCompany(tour);
  // Without this the fixed 99 would go on answering in the visits below whenever the queue is
  // empty.
  tour.random.Forget();
  VisitTeams(tour);
  ThePlayer().Recover();
  VisitMines(tour);
  VisitTrade(tour);
}

const bool kCompanyTour = Tour::Add("company", VisitCompany);

}  // namespace
}  // namespace qianfan
