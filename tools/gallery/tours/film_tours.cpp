/*
 * Makes a film from investment to premiere in one tour and visits the research page in another.
 * Both enter the company through EnterTheCompanyRich. The film tour fills in the whole form before
 * shooting starts and needs a year to pass before there is a result. The research tour ends by
 * feeding in a server message and filling a panel by hand, for states that its own play does not
 * reach.
 */
#include "company/bbc_controller.h"
#include "company/research/bbc_research_controller.h"
#include "company/research/payment_easter_egg.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "gallery/tour.h"

namespace qianfan {
namespace {

void PassAYearInHealth(Tour& tour) {
  tour.NextYear();
  ThePlayer().Recover();
}

void EnterTheCompanyRich(Tour& tour) {
  tour.StartInLife();
  // Set before the year passes, because the company button is pressed after that change.
  ThePlayer().money = 864'000'000;
  PassAYearInHealth(tour);
  tour.Run(2);
  tour.Press("BBC_Button");
}

void PrepareAFilm(Tour& tour) {
  tour.Press("investBtn");
  tour.Drag("InVestSlider", 100);
  tour.Shoot("invest");
  tour.Press("InvestBtn");
  tour.Shoot("blank");
  tour.Press("addTypesOfBtn");
  for (const char* genre : {"m_AllTogglesDic/4", "m_AllTogglesDic/1", "m_AllTogglesDic/8"}) tour.Press(genre);
  tour.Shoot("genres");
  tour.Press("Ok_Btn");
  tour.Press("randomDirectorBtn");
  tour.Shoot("no-director");
  // This draw raises no error only if the range asked for ends at 101 or above, as the upper bound
  // is exclusive.
  tour.random.Queue({100});
  tour.Press("randombtn");
  tour.Shoot("director");
  tour.Press("close_Btn");
  tour.Press("Allactor/0/randomActorNameBtn");
  tour.Shoot("casting");
  tour.Press("OkButton");
  // Role 0 has been cast above. These presses fill the other two, and each choice has to be
  // confirmed before the next button can be reached.
  for (const char* button : {"1/AddActorNameBtn", "1/randomActorNameBtn", "2/AddActorNameBtn"}) {
    tour.Press(std::string("Allactor/") + button);
    tour.Press("OkButton");
  }
  // Twelve characters, to show how a long title fits.
  tour.Type("s_FilmName", "开往猎户座的最后一班列车");
  tour.Shoot("ready");
}

void VisitFilms(Tour& tour) {
  EnterTheCompanyRich(tour);
  tour.Press("filming_btn");
  tour.Shoot("none");
  PrepareAFilm(tour);
  tour.Press("StartFilming");
  tour.Press("OkButton");
  tour.Shoot("shooting");
  tour.Press("close_Btn");
  PassAYearInHealth(tour);
  tour.Shoot("next-year");
  // The year is passed by its button, and DismissUntil stops at the hint so that the premiere is
  // still open for its picture.
  tour.Press("btnNextYear");
  tour.DismissUntil("objBBCHint");
  tour.Shoot("premiere");
  tour.DismissAll();
  ThePlayer().Recover();
  // Set before the result is opened, so the views that follow have a nineteen-digit amount to
  // hold.
  ThePlayer().money = 9'000'000'000'000'000'000;
  tour.Press("films/0");
  tour.Shoot("result");
  tour.Press("close_Btn");
  tour.Press("investBtn");
  tour.Press("InvestBtn");
  tour.Press("close_Btn");
  tour.Shoot("list");
  tour.Click("DestroyBtn");
  tour.Shoot("disband");
  tour.Click("OkButton");
  tour.Click("investBtn");
  tour.Hit(Tour::Key::kEscape);
  tour.Shoot("cancelled");
}

void VisitResearch(Tour& tour) {
  EnterTheCompanyRich(tour);
  BBCController& company = *Registry().m_BBCController;
  company.Switch(BBCState::research, false);
  // Taken before the game runs on, while the page is still waiting for its answer.
  tour.Shoot("waiting");
  tour.Run(0.5);
  tour.Press("m_ResearchList/0");
  tour.Press("research_Btn");
  tour.Shoot("deal");
  tour.Press("researchButton");
  tour.Run(0.5);
  tour.Shoot("answer");
  tour.Press("btnOk");
  tour.Shoot("projects");
  // Handed to the link as if the server had sent it. With progress at 100 the project counts as
  // finished, which gives the next picture.
  company.m_ResearchController.link.OnRecieve(R"({"err":"ok","type":"selectProgress","projectList":[{"projectId":1,
      "progress":100,"researcherName":"阿帆","researchCount":128,"totalMoney":2560000000,"researchData":1772600000}]})");
  tour.Shoot("complete");

  // The cast is unchecked, so the node of this name must be a Payment_EasterEgg.
  auto& entry = *static_cast<Payment_EasterEgg*>(tour.game().scene().root().Find("EasterEgg"));
  // The list is filled before Show, so the panel opens with its entries.
  for (const Research_Data& project : Registry().ResearchData_List) entry.listEasterEgg.Add(entry, project);
  entry.Show();
  tour.Run(0.5);
  tour.Shoot("entry");
}

const bool kFilmTours = Tour::Add("film", VisitFilms) && Tour::Add("research", VisitResearch);

}  // namespace
}  // namespace qianfan
