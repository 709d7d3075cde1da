#pragma once

#include <string>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

// Sells full health at a price that grows with age. No button opens it: players are treated on the spending page.
class HospitalController : public Popup {
 public:
  explicit HospitalController(Node* parent) : Popup(parent, "HospitalDialog") {}

 private:
  void OnActivate() override;
  void Decline(std::string why);
  void OnClickOK();
  void ShowOnly(const Node& part);

  // The price is A at the age of B, and grows by the factor C every year.
  int A = 1000;
  int B = 15;
  float C = 1.17f;
  Money cost = 0;

  Node hospitalBG_Obj{this, "hospitalBG_Obj"};
  ui::Text cost_UI{&hospitalBG_Obj, "cost_UI"};
  ui::Button btnTreat{&hospitalBG_Obj, "btnTreat", [this] { OnClickOK(); }};
  Node notEnough_Obj{this, "notEnough_Obj"};
  Node notNeed_Obj{this, "notNeed_Obj"};
  ui::Text notNeed_Text{&notNeed_Obj, "notNeed_Text"};
};

}  // namespace qianfan
