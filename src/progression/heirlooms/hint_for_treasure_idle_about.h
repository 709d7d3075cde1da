#pragma once

#include <string>

#include "economy/bag/knapsack_payment.h"
#include "progression/heirlooms/hint_for_treasure.h"

namespace qianfan {

// The idler's choice of a free car, house or company.
class HintForTreasure_IdleAbout : public SkillOffer {
 public:
  explicit HintForTreasure_IdleAbout(Node* parent) : SkillOffer(parent, "HeirloomGiftDialog") {}

  bool tag_IdleAboutInit = false;  // the gift has been taken in this life

 private:
  void IdleAbout_GetCar();
  void IdleAbout_GetHouse();
  void IdleAbout_GetCompany();
  // A choice that had nothing to give, and so no name, does not use up the gift.
  void Close(const char* messageKey, const std::string* giftName);

  ui::Button btnCar{this, "btnCar", Click([this] { IdleAbout_GetCar(); })};
  ui::Button btnHouse{this, "btnHouse", Click([this] { IdleAbout_GetHouse(); })};
  ui::Button btnCompany{this, "btnCompany", Click([this] { IdleAbout_GetCompany(); })};
};

}  // namespace qianfan
