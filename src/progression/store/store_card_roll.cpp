/*
 * Shows either the buy button or the recovery node of the ad-removal card, depending on the
 * profile flag tag_deleteAD. A click on buy merely starts the store's loading wait; here the flag
 * is set by BuyDeleteAD.
 */
#include "progression/store/store_card_roll.h"

#include "core/registry/game_data_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/store/store_ctrl.h"

namespace qianfan {

void StoreCardRoll::OnActivate() {
  SetDeleteADBtnAndRecoverBtn();
  price_Text.SetText("￥12");
}

void StoreCardRoll::SetDeleteADBtnAndRecoverBtn() {
  objRemoveAD.SetActive(!Profile().tag_deleteAD);
  objRecover.SetActive(Profile().tag_deleteAD);
}

void StoreCardRoll::OnClickBuy() {
  Sound().PlayOnClickButtonSound();
  Registry().m_StoreCtrl->ShowLoading();
}

void StoreCardRoll::BuyDeleteAD() {
  Profile().tag_deleteAD = true;
  SaveProfile();
  // Swaps the two at once, without waiting for the next activation.
  SetDeleteADBtnAndRecoverBtn();
}

}  // namespace qianfan
