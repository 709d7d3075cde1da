#pragma once

#include <vector>

#include "economy/spending/payment_donation.h"
#include "economy/spending/payment_property.h"
#include "economy/spending/payment_recreation.h"
#include "economy/spending/payment_treatment.h"
#include "foundation/toolkit/science_tree_tabs.h"

namespace qianfan {

// The spending panel: a tab and a page for each category.
class PaymentController : public Node {
 public:
  // `screen` takes the button and the dialog that offer treatment outside the panel.
  PaymentController(Node* parent, Node& screen);

  // At the start of a life.
  void Init();
  void SetButton();
  // At its end.
  void ClearPaymentTotalValues();

  void PayItemOnlyLeaveFirst() { btnUIController.ShowFirstBtn(); }
  void PayItemSetFalse();

  bool tag_testContinuouslyFail = false;  // for debugging: every bet loses

  Payment_Recreation payment_Recreation{this};
  Payment_Car payment_Car{this};
  Payment_DwellingHouse payment_DwellingHouse{this};
  Payment_Donation payment_Donation{this};
  Payment_Treatment payment_Treatment;
  ScienceTreeTabBtnController btnUIController{this, "spendingTabs"};

 private:
  std::vector<IPayment*> listPayment{&payment_Recreation, &payment_Car, &payment_DwellingHouse, &payment_Donation,
                                     &payment_Treatment};

  ScienceTreeTabButtonBase tabRecreation{&btnUIController, "tabRecreation", payment_Recreation};
  ScienceTreeTabButtonBase tabCar{&btnUIController, "tabCar", payment_Car};
  ScienceTreeTabButtonBase tabDwellingHouse{&btnUIController, "tabDwellingHouse", payment_DwellingHouse};
  ScienceTreeTabButtonBase tabDonation{&btnUIController, "tabDonation", payment_Donation};
  ScienceTreeTabButtonBase tabTreatment{&btnUIController, "tabTreatment", payment_Treatment};
};

}  // namespace qianfan
