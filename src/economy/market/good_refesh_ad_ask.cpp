/*
 * Draws the market again for a video or for 10 diamonds. Both ways end in `DoRefeshShop`, but the
 * video's click only starts the ad, and the handler connected in `OnCreate` does the rest.
 */
#include "economy/market/good_refesh_ad_ask.h"

#include "core/hints/refusals.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/shop_controller.h"
#include "foundation/language/language_controller.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {
namespace {

constexpr int kRefreshDiamonds = 10;

}  // namespace

void GoodRefeshADAsk::OnCreate() {
  Ads().Connect(AdKind::kRefreshShop, [this] { DoRefeshShop(); });
}

void GoodRefeshADAsk::OnActivate() {
  txAdTime.SetText(Tr("tx_code_sealDoublePriceADTime", Registry().refeshShopTime, kShopRefreshTimes));
  btnDiamond.SetLabel(ToText(kRefreshDiamonds));
}

void GoodRefeshADAsk::OnClickADRefeshShop() { Ads().ShowADOnRefeshShop(); }

void GoodRefeshADAsk::OnClickDiaRefeshShop() {
  // Unless the payment succeeds, no refresh is used up and the dialog stays open.
  if (PayDiamonds(kRefreshDiamonds)) DoRefeshShop();
}

void GoodRefeshADAsk::DoRefeshShop() {
  --Registry().refeshShopTime;
  Registry().m_ShopCtrl->DoRefeshShop();
  Hide();
}

}  // namespace qianfan
