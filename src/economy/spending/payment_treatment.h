#pragma once

#include <string>
#include <utility>

#include "economy/spending/i_payment.h"

namespace qianfan {

// Shows the price of a treatment, or why there is none to be had.
class TreatmentDialog : public Popup {
 public:
  TreatmentDialog(Node* parent, std::string name, ui::Action onPay) : Popup(parent, std::move(name)) {
    SetView("TreatmentDialog");
    btnPay.SetAction(std::move(onPay));
  }

  void Offer(Money price);
  void Decline(std::string why);

 private:
  Node offer{this, "offer"};
  ui::Text cost_UI{&offer, "cost_UI"};
  ui::Button btnPay{&offer, "btnPay"};
  ui::Text notNeed_Text{this, "notNeed_Text"};
};

// Restores full health, at a price that grows with age. A button outside the panel leads to it too.
class Payment_Treatment : public IPayment {
 public:
  // The outside copy of the dialog lies under `outside`, which is there whichever page is open.
  Payment_Treatment(Node* parent, Node& outside);

  void Pay() override { Charge(hospitalBG_Obj); }

  int A = 1000;     // the price at the reference age
  int B = 15;       // the reference age
  float C = 1.12f;  // growth for each year of age

 private:
  void Treat() { Open(hospitalBG_Obj); }
  void TreatForOutsideButton() { Open(objHospital_Outside); }
  void PayForOutside();
  void Open(TreatmentDialog& dialog);
  bool Charge(TreatmentDialog& dialog);
  Money Cost() const { return RoundToLong(discount * static_cast<double>(cost)); }

  Money cost = 0;  // before the discount, as of the last opening

  ui::Button btnTreat{this, "btnTreat", Click([this] { Treat(); })};
  TreatmentDialog hospitalBG_Obj{this, "hospitalBG_Obj", [this] { Pay(); }};
  TreatmentDialog& objHospital_Outside;
};

}  // namespace qianfan
