/*
 * Prices a treatment when the dialog opens and sells it on confirmation, showing one of three
 * panels: the offer, too little money, or no treatment to sell.
 */
#include "family/hospital/hospital_controller.h"

#include <cmath>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void HospitalController::OnActivate() {
  if (Registry().isill) return Decline(Tr("tx_code_duringHospital"));
  if (ThePlayer().health >= Player::kFullHealth) return Decline(Tr("tx_code_notNeedHospital"));
  // With the default figures, 17 gives 1000 × 1.17², about 1368.9, which is cut to 1368. OnClickOK
  // charges this stored price, so it matches the one shown.
  cost = TruncToLong(static_cast<float>(A) * std::pow(C, static_cast<float>(Registry().year - B)));
  cost_UI.SetText(Tr("tx_code_costHospital") + ToText(cost));
  ShowOnly(hospitalBG_Obj);
}

void HospitalController::Decline(std::string why) {
  notNeed_Text.SetText(std::move(why));
  ShowOnly(notNeed_Obj);
}

void HospitalController::OnClickOK() {
  if (ThePlayer().money < cost) {
    Sound().PlayOnClickButtonFailedSound();
    return ShowOnly(notEnough_Obj);
  }
  ThePlayer().Hospital(cost);
  Sound().PlayCostMoneySound();
  Hide();
}

void HospitalController::ShowOnly(const Node& part) {
  // Panels are told apart by address, so `part` must be one of these three members, not a copy.
  for (Node* each : {&hospitalBG_Obj, &notEnough_Obj, &notNeed_Obj}) each->SetActive(each == &part);
}

}  // namespace qianfan
