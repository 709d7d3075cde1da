/*
 * Visits the idle mode in two tours. One follows its guide from the first step to the last, and
 * the other builds up a stage and then opens the panels, entrusts the stage, returns after an
 * absence and travels the map. The parts of the second tour share one game and lean on what was
 * earned before them. Income is given directly to the checkpoint where playing for it would take
 * too long.
 */
#include "gallery/tour.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

// Gives the profile the past lives that the managers depend on. Without them btnOnHook leads to
// the "too-few" picture, so the guide tour calls this only after taking it.
void BringUpManagers() {
  Profile().allRound = 19;
  Profile().millionaireTime = 6;
  Profile().multimillionaireTime = 3;
  Profile().diamond = 45;
  SaveProfile();
}

void VisitIdleGuide(Tour& tour) {
  tour.StartAtTitle();
  tour.Press("btnOnHook");
  tour.Shoot("too-few");
  tour.DismissAll();
  BringUpManagers();
  Profile().tag_onHookGuid = false;
  tour.BeginLife();
  tour.Retire();
  tour.LeaveSettlement();
  tour.Shoot("armed");
  tour.Press("btnOnHook");
  tour.Run(0.1);
  for (int step = 1; step <= 15; ++step) {
    // Of the 15 steps, 1 to 4, 7, 12, 14 and 15 are pictured.
    if (step < 5 || step == 7 || step == 12 || step > 13) tour.Shoot("step-" + std::to_string(step));
    // Step 4 has to choose a manager and step 15 closes the page. The others click the framed
    // button if there is one, and otherwise move the talk on.
    tour.Click(step == 4                ? "listManagerItem/1"
               : step == 15             ? "close_Btn"
               : tour.Shows("btnFrame") ? "btnFrame"
                                        : "btnTalk");
  }
}

void BuildUpAStage(Tour& tour) {
  // Earned first, so that the four rows below can be unlocked.
  Idle().curCheckPoint->Earn(3e7);
  tour.Run(0.5);
  for (const std::string row : {"listItems/0/", "listItems/1/", "listItems/2/", "listItems/3/"}) {
    tour.Press(row + "btnUnlock");
    // Row 2 is unlocked but stays without a manager, so the stage shows both kinds of row.
    if (row == "listItems/2/") continue;
    tour.Press(row + "slots/0");
    // Row 0 takes entry 0 of the list, rows 1 and 3 take entry 2.
    tour.Press("listManagerItem/" + std::string(row == "listItems/0/" ? "0" : "2"));
  }
  for (int press = 0; press < 3; ++press) tour.Press("btnUpgradeStepping");
  tour.Press("listItems/0/btnUpgrade");
  tour.Press("btnUpgradeStepping");
  tour.Run(1);
}

void VisitIdlePanels(Tour& tour) {
  tour.Press("btnMulTime");
  tour.Press("btnDiamond");
  tour.Shoot("ask-diamonds");
  tour.Press("btnYes");
  tour.Press("btnOk");
  tour.Shoot("boost");
  tour.Press("close_Btn");
  tour.Press("btnTargetTime");
  tour.Shoot("advance");
  tour.Press("btnGetIncome");
  // The income is paid out after the video, so the panel shows its waiting state when it is opened
  // again.
  tour.WatchAd();
  tour.DismissAll();
  tour.Press("btnTargetTime");
  tour.Shoot("advance-waiting");
  tour.Press("close_Btn");
  tour.Press("btnSolo");
  tour.Press("listSoloItems/0/btnUpgrade");
  tour.Shoot("upgrades");
  tour.Press("close_Btn");
  tour.Run(3);
  tour.Press("btnExplain");
  tour.Shoot("explanation");
  tour.Press("close_Btn");
}

void VisitEntrusting(Tour& tour) {
  Idle().curCheckPoint->Earn(4e15);
  tour.Run(0.5);
  tour.Press("btnEntrust");
  tour.Shoot("entrust");
  tour.Press("btnDiamond");
  tour.Press("btnYes");
  tour.Shoot("entrusting");
  tour.Run(2);
  tour.DismissAll();
  tour.Shoot("rich");
}

void VisitOfflineIncome(Tour& tour) {
  tour.Quit();
  // Moved while the game is shut, so the next start finds nine hours gone by and offers the
  // offline income.
  tour.clock.now += std::chrono::hours(9);
  tour.ReachTitle();
  tour.DismissUntil("IdleOfflineDialog");
  tour.Shoot("offline");
  tour.Press("btnOk");
  tour.Run(0.7);
  // Taken soon after the confirmation, while the coins are still flying.
  tour.Shoot("coins");
  tour.Run(4);
  tour.DismissAll();
}

void VisitIdleMap(Tour& tour) {
  tour.Press("btnOnHook");
  tour.Press("btnMap");
  tour.DismissAll();
  tour.Shoot("map");
  tour.Press("listMapItem/1/btnLock");
  tour.Shoot("unlock");
  tour.Press("btnYes");
  tour.Shoot("partner");
  tour.DismissAll();
  tour.Shoot("abroad");
  tour.Press("btnMap");
  tour.Shoot("map-abroad");
}

void VisitIdleMode(Tour& tour) {
  tour.StartAtTitle();
  BringUpManagers();
  tour.Press("btnOnHook");
  BuildUpAStage(tour);
  tour.Shoot("toast");
  // Long enough for the toast to be gone from the next picture.
  tour.Run(17);
  tour.Shoot("stage");
  VisitIdlePanels(tour);
  VisitEntrusting(tour);
  VisitOfflineIncome(tour);
  VisitIdleMap(tour);
}

const bool kIdleTours = Tour::Add("idle", VisitIdleMode) && Tour::Add("idle-guide", VisitIdleGuide);

}  // namespace
}  // namespace qianfan
