/*
 * Shows the partners and the children in two separate tours. Both use Introduce to bring a partner
 * to the first row of the dating page with a chosen feeling, which spares them the courtship. The
 * partners tour has to picture the single and childless pages before it marries, while the
 * children tour marries at once and follows the first child to adulthood.
 */
#include "core/hints/game_hint_controller.h"
#include "core/hints/main_hint_controller.h"
#include "engine/base/format.h"
#include "family/children/child_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/knapsack_show_fere.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "gallery/tour.h"

namespace qianfan {
namespace {

// Both tours marry this partner, so it has to be one that accepts at kReadyToPropose.
constexpr int kMagician = Appointment_Ps_BunnyGirl::kID;

// Puts the partner at the top of the dating page.
void Introduce(int ID, int feeling) {
  // The result is used directly, so the ID must be one that FindPartner knows.
  Appointment_Person& partner = *FindPartner(ID);
  partner.curGoodFeeling = feeling;
  // The feeling was written straight into the partner, so the button is told to show it.
  partner.objBtn->ShowFeeling();
  Registry().m_AppointmentController->ShowNewcomer(partner);
}

void VisitDating(Tour& tour) {
  ThePlayer().money = 3'208'150;
  ThePlayer().m_Payment_Recreation_RollFere->ShowRollFereMsg();
  tour.Shoot("lottery");
  tour.Press("btnSure");
  tour.Shoot("encounter");
  tour.DismissAll();
  tour.Press("tabAppointment");
  tour.Press("tfPersonContent/0");
  tour.Shoot("date");
  tour.Press("btnSure");
  // The same feeling as for the partner below, but this one ends in the refusal picture: the
  // answer depends on who is asked.
  Introduce(Appointment_Ps_French::kID, Appointment_Person::kReadyToPropose);
  tour.Press("tfPersonContent/0");
  tour.Shoot("refusal");
  tour.Press("close_Btn");
  Introduce(kMagician, Appointment_Person::kReadyToPropose);
  // Row 0 is now the partner just introduced, not the one who refused.
  tour.Press("tfPersonContent/0");
  tour.Shoot("proposal");
  tour.Press("btnMarry");
  tour.Shoot("dating");
}

void VisitHospital(Tour& tour) {
  ThePlayer().health = 60;
  // Opened by name from the scene, since the tour does not wait for play to bring it up. Health is
  // lowered first so that there is something to treat.
  tour.game().scene().root().Find("HospitalDialog")->Show();
  tour.Shoot("hospital");
  tour.Press("btnTreat");
}

void VisitPartners(Tour& tour) {
  tour.StartAtTitle();
  const Appointment_Person& director = *Partner<Appointment_Ps_Japanese>();
  // Shown at the title, before a life begins.
  MenuHints().ShowFereHint({.text = director.onHookUnlockWord, .OtherMsg = ToText(director.ID)}, true);
  tour.Shoot("words");
  tour.DismissAll();
  tour.BeginLife();
  tour.Press("tabKnapsack");
  tour.Press("tabFere");
  tour.Shoot("single");
  tour.Press("tabChildren");
  tour.Shoot("childless");
  VisitDating(tour);
  tour.Press("tabKnapsack");
  tour.Press("tabFere");
  tour.Shoot("spouse");
  VisitHospital(tour);
}

void BringTwinsHome(Tour& tour) {
  Introduce(kMagician, Appointment_Person::kReadyToPropose);
  tour.Press("tabAppointment");
  tour.Press("tfPersonContent/0");
  tour.Press("btnMarry");
  ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
  // Queued directly before CheckPregnancy, so that nothing else takes the two draws that lead to
  // twins.
  tour.random.Queue({0, 0});
  ThePlayer().m_ChildController->CheckPregnancy();
  Hints().ShowHintText();
  tour.DismissUntil("ChildNameDialog");
  tour.Shoot("naming");
  // Row 1 is the second twin, given a name of eight characters.
  tour.Type("tfContent/1/input", "欧阳明月照大江流");
  tour.Press("btnOk");
  tour.DismissUntil("ChildGuide");
  tour.Shoot("guide");
  tour.DismissAll();
  tour.Shoot("newborn");
}

void VisitChildren(Tour& tour) {
  tour.StartInLife();
  ThePlayer().money = 88'000'000;
  BringTwinsHome(tour);
  tour.Drag("scb", 1);
  // The reference is used until the end of the walk, so this child has to stay at its place in the
  // list.
  Child& child = ThePlayer().m_ChildController->allChilds.front();
  while (child.age + 1 < Child::kAdultAge) tour.NextYear();
  // The loop stops one year short: if kAdultAge were 18, the child would be 17 here. The last year
  // is passed by hand so that the walk can halt at the dialog it brings.
  tour.Press("btnNextYear");
  tour.DismissUntil("StudyOrWorkDialog");
  tour.Shoot("crossroads");
  tour.Press("btnForeign");
  tour.Shoot("admitted");
  tour.DismissAll();
  tour.Shoot("student");
  tour.Press("btn_investment");
  tour.Shoot("invest");
  tour.TypeOnly("input_UI", "500");
  tour.Shoot("invest-typing");
  tour.Press("btnInvest");
  tour.DismissAll();
  child.TakeInvestment(9'000'000'000'000'000'000);
  ThePlayer().m_ChildController->m_ChildRedPocket.SetMsg(child);
  tour.Shoot("red-pocket");
  tour.Press("btnAccept");
  tour.DismissAll();
  tour.Shoot("founder");
  tour.Press("btnChildExplain");
  tour.Shoot("explain");
}

// A tour signs on during static initialisation. Add gives false for a name already taken, and then
// the second tour is not added.
const bool kFamilyTours = Tour::Add("partners", VisitPartners) && Tour::Add("children", VisitChildren);

}  // namespace
}  // namespace qianfan
