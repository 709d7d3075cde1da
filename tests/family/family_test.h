#pragma once

#include "economy/bag/knapsack_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/roster.h"
#include "support/game_test.h"

namespace qianfan {

// Every partner of the test table costs 1,000, gains 33 feeling a date and brings 100 a year.
class FamilyTest : public GameTest {
 protected:
  static constexpr Money kCash = 400'000;  // too little for a swing of wealth to matter

  FamilyTest() {
    // Partners 1001 and 1002 are dealt, and a child's traits are "plain", "keen" and "calm".
    for (const int left : {4, 5, 8, 9, 10}) random.Always(0, left, 0);
    RollPercent(50);
    StartInLife();
    ThePlayer().money = kCash;
  }

  void RollPercent(int roll) { random.Always(0, 100, roll); }

  // Presses the partner on the dating page, met or not.
  void Visit(int ID) {
    Registry().m_AppointmentController->ShowNewcomer(*FindPartner(ID));
    Press("tabAppointment");
    Press("tfPersonContent/0");
  }
  void Propose(int ID) {
    FindPartner(ID)->curGoodFeeling = Appointment_Person::kReadyToPropose;
    Visit(ID);
  }
  // Whatever the partner asks for, and for free.
  void Elope(int ID) {
    Press("tabAppointment");
    ThePlayer().fere = FindPartner(ID);
    ThePlayer().fere->Marry();
  }
  void OpenSpousePage() {
    Press("tabKnapsack");
    Press("tabFere");
  }
  void DivorceSpouse() {
    OpenSpousePage();
    Press("objDivorce");
    Press("btnYes");
  }
  void Live() {
    Retire();
    LeaveSettlement();
    BeginLife();
  }
  static void GiveProperty(Knapsack_Payment kind, int ID, int units = 1) {
    for (const PropertyData& item : PropertyTable(kind)) {
      for (int unit = 0; item.ID == ID && unit < units; ++unit) Bag().Give(kind, item);
    }
  }
};

}  // namespace qianfan
