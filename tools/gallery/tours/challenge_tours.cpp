/*
 * Plays the challenge from its first appearance to the last boss beaten. The steps share one life,
 * and a press relies on the view that the step before left open, so their order matters. The first
 * two duels run as the game decides them, and the later ones with the test win switched on.
 */
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "gallery/tour.h"
#include "progression/challenge/challenge_controller.h"

namespace qianfan {
namespace {

void EnterTheChallenge(Tour& tour) {
  tour.Press("btnOpenChallenge");
  tour.DismissAll();
}

void EndTheDuel(Tour& tour) {
  tour.Run(3);
  tour.Press("btnClose");
  tour.DismissAll();
}

void WinOneAndLoseOne(Tour& tour) {
  tour.Press("tfContent/0");
  tour.Run(1.2);
  tour.Shoot("duel");
  tour.Run(2);
  tour.Shoot("won");
  tour.Press("btnClose");
  tour.Shoot("hint");
  tour.DismissAll();
  tour.Press("tfContent/1");
  // The 3 here and the 3 in EndTheDuel add up, so this duel has run for 6 when it is closed.
  tour.Run(3);
  tour.Shoot("lost");
  EndTheDuel(tour);
  tour.Shoot("fought");
}

void WinThemAll(Tour& tour) {
  ChallengeController& challenge = *Registry().m_ChallengeController;
  challenge.RefreshUI();
  challenge.tag_testWin = true;
  EnterTheChallenge(tour);
  // Goes by the size of the data, so a boss added there is fought without a change here.
  for (std::size_t boss = 0; boss < Registry().Challenge_Item_Datas.size(); ++boss) {
    tour.Press("tfContent/" + std::to_string(boss));
    EndTheDuel(tour);
  }
  tour.Press("close_Btn");
  tour.Press("objTopButton");
  tour.Shoot("all-won");
}

void VisitChallenge(Tour& tour) {
  tour.StartInLife();
  ThePlayer().money = 6'800'000'000;
  tour.NextYear();
  tour.Run(2);
  tour.Shoot("revealed");
  tour.Press("objTopButton");
  tour.Shoot("invitation");
  tour.Press("objSelect");
  tour.Shoot("closed");
  EnterTheChallenge(tour);
  WinOneAndLoseOne(tour);
  WinThemAll(tour);
}

const bool kChallengeTour = Tour::Add("challenge", VisitChallenge);

}  // namespace
}  // namespace qianfan
