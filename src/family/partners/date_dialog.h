#pragma once

#include <string>

#include "core/hints/popup.h"

namespace qianfan {

class Appointment_Person;

// What comes of pressing a partner: the offer of a date or of the wedding, or a refusal.
class DateDialog : public Popup {
 public:
  explicit DateDialog(Node* parent) : Popup(parent, "DateDialog") { btnMarry.SetWeighty(); }

  void BtnShowAssociationFrame(Appointment_Person& partner);

 private:
  void OnDeactivate() override { curPerson = nullptr; }
  void OfferDate();
  void Propose();
  void Reject(std::string words, bool proposalRefused);
  void Sure();
  void Marry();
  void ShowFrame(const Node& frame);

  Appointment_Person* curPerson = nullptr;  // only while the dialog is open

  ui::Image imgHead{this, "imgHead"};
  ui::Text txPartner{this, "txPartner"};

  Node objAssociateFrame{this, "objAssociateFrame"};
  ui::Text txName{&objAssociateFrame, "txName"};
  ui::Text txCost{&objAssociateFrame, "txCost"};
  ui::Button btnSure{&objAssociateFrame, "btnSure", [this] { Sure(); }};

  Node objMarryFrame{this, "objMarryFrame"};
  ui::Text txMarryHint{&objMarryFrame, "txMarryHint"};
  ui::Button btnMarry{&objMarryFrame, "btnMarry", [this] { Marry(); }};

  Node objRejectFrame{this, "objRejectFrame"};
  ui::Text txRejectHint{&objRejectFrame, "txRejectHint"};
  Node objRejectProposal{&objRejectFrame, "objRejectProposal"};

  Node objNotEnough{this, "objNotEnough"};
};

}  // namespace qianfan
