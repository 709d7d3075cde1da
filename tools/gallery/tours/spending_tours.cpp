/*
 * Walks through the spending tabs of one life, then through two daily events. VisitSpending starts
 * the life and sets the money; its three helpers go on in that same game, so none of them can run
 * alone. What they buy fills the bag that is pictured empty at the start and full at the end.
 */
#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/daily_events/daily_event_controller.h"
#include "gallery/tour.h"

namespace qianfan {
namespace {

void VisitRecreation(Tour& tour) {
  tour.Press("tabSpending");
  tour.Shoot("recreation");
  tour.Press("rows/3");
  tour.Shoot("pastime");
  tour.Press("close_Btn");
  tour.Press("btnCasino");
  tour.Shoot("casino");
  tour.Press("close_Btn");
}

void VisitShowrooms(Tour& tour) {
  tour.Press("tabCar");
  tour.Press("rows/5");
  tour.Press("btnPay");
  tour.DismissAll();
  tour.Shoot("cars");
  tour.Press("tabDwellingHouse");
  // VisitSpending later presses houses/1, the second entry, so at least two of these purchases
  // must go through.
  for (const char* row : {"rows/1", "rows/1", "rows/4"}) {
    tour.Press(row);
    tour.Shoot("buy-house");
    tour.Press("btnPay");
    tour.DismissAll();
  }
  tour.Press("tabDonation");
  tour.Shoot("donations");
}

void VisitClinic(Tour& tour) {
  tour.Press("tabTreatment");
  tour.Shoot("clinic");
  tour.Press("btnTreat");
  tour.Shoot("healthy");
  tour.Press("close_Btn");
  // Lowered only after the healthy picture, so that the second visit finds something to treat.
  ThePlayer().health = 62;
  tour.Press("btnTreatOutside");
  tour.Shoot("treatment");
  tour.Press("close_Btn");
}

void VisitSpending(Tour& tour) {
  tour.StartInLife();
  ThePlayer().money = 12'480'300;
  tour.Press("tabKnapsack");
  tour.Shoot("empty-bag");
  VisitRecreation(tour);
  VisitShowrooms(tour);
  VisitClinic(tour);
  tour.Press("tabKnapsack");
  tour.Shoot("bag");
  tour.Press("houses/1");
  tour.Shoot("sell-house");
}

void VisitDailyEvent(Tour& tour) {
  tour.StartInLife();
  // TestResult picks the event and ShowHintText then brings it up, so the order matters.
  Registry().m_UIController->dailyEventController->TestResult("reputation", 1002, 0, 0);
  Hints().ShowHintText();
  tour.Shoot("choice");
  tour.Press("btnYes");
  tour.Shoot("outcome");
  tour.DismissAll();

  constexpr int kWordiestEvent = 5031;
  ThePlayer().money = 1'000'000;
  Registry().m_UIController->dailyEventController->TestResult("reputation", kWordiestEvent, 0, 0);
  Hints().ShowHintText();
  tour.Shoot("long-choice");
  tour.Press("btnYes");
  tour.Shoot("long-outcome");
}

const bool kSpendingTours = Tour::Add("spending", VisitSpending) && Tour::Add("event", VisitDailyEvent);

}  // namespace
}  // namespace qianfan
