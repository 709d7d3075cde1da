#pragma once

#include <vector>

#include "family/partners/appointment_person.h"
#include "family/partners/date_dialog.h"

namespace qianfan {

// A row of the dating page, shown once its partner has been met.
class PartnerButton : public ui::Button {
 public:
  PartnerButton(Node* parent, const Appointment_Person& partner, ui::Action onClick);

  void ShowFeeling();

 private:
  const Appointment_Person& partner_;

  ui::Image imgHead{this, "imgHead"};
  ui::Text txName{this, "txName"};
  ui::Text txFeeling{this, "txFeeling"};
  ui::Progress feeling{this, "feeling"};
};

// The dating page: whom the player knows in this life, and who is left for the lottery.
class AppointmentController : public Component {
 public:
  // `redPoint` marks the page's tab while there is someone new on it.
  AppointmentController(Node* parent, Node& redPoint)
      : Component(parent, "Appointment"), objAppointmentRedPoint(redPoint) {}

  // At the start of a life, after partners have been unlocked: refills the lottery's pool and deals two partners.
  void SetPersonItem();
  // Shows a partner from the start of this life, and keeps them out of its lottery.
  void Deal(Appointment_Person& partner);
  void ShowNewcomer(Appointment_Person& partner);
  // At the end of a life.
  void ResetData();
  // The actress is the spouse, and helps with the casting of films.
  bool IfUsedThreeLineIdol() const;

  std::vector<Appointment_Person*> listDefaultIsShow;  // dealt in this life

 private:
  void OnActivate() override { objAppointmentRedPoint.Hide(); }
  void SetPersonItemOnFirstTime_New();
  void ResetDefaultFere_New();
  void DealTwo();

  bool Tag_FirstTime = true;
  std::vector<Appointment_Person*> listDefault;  // who may be dealt
  Node& objAppointmentRedPoint;

  ui::List<PartnerButton> tfPersonContent{this, "tfPersonContent"};
  DateDialog dialog{this};
};

}  // namespace qianfan
