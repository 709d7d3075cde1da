/*
 * Walks the game through its first start, its offers and a class reunion, pressing controls by
 * name and taking named pictures on the way. Each walk starts its own game, then writes straight
 * into the settings, profile, player or registry to reach states that would take long to play to.
 * Static initialisation registers the walks, so nothing here calls them directly.
 */
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/shop_controller.h"
#include "gallery/tour.h"
#include "platform/share/share_controller.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

void VisitFirstScene(Tour& tour) {
  tour.Launch();
  tour.Press("reject_Btn");
  tour.Shoot("consent");
  tour.Press("regexLinkText/3");
  tour.Shoot("privacy");
  tour.Press("close_Btn");
  tour.Press("agree_Btn");
  tour.Run(0.1);
  tour.Shoot("identity");
  tour.Press("xieyiLinkText/1");
  tour.Shoot("identity-terms");
  tour.Press("btnAccept");
  tour.Press("btnSample");
  Services().compliance.fixedTime = 1'000'000'000;  // when the sample was eleven
  tour.Press("ok_Button");
  tour.Shoot("identity-waiting");
  tour.RunUntil([&] { return tour.Shows("TitleMenu"); });
  tour.Shoot("minor");
}

void VisitTitleOffers(Tour& tour) {
  tour.settings.Set("storePageUrl", "https://store.invalid/");
  tour.settings.Set("recommendPageUrl", "https://store.invalid/more");
  tour.StartAtTitle();
  tour.Shoot("title");
  tour.Press("btnWatchADGetTalent");
  tour.Run(1);
  tour.Shoot("video");
  tour.WatchAd();
  tour.Shoot("diamonds");
  tour.Press("btnOk");
  // Set between two presses of the same button, so that the second leads to the used-up picture
  // and not to another video.
  Profile().scienceTreeAdTime = 15;
  tour.Press("btnWatchADGetTalent");
  tour.Shoot("diamonds-used-up");
  tour.Press("btnOk");
  Sharing().Share_Start();
  tour.Run(0.1);
  tour.Shoot("share-cover");
  tour.Press("btnOk");
}

void VisitOffers(Tour& tour) {
  VisitTitleOffers(tour);
  tour.BeginLife();
  Profile().allRound = 1;
  ThePlayer().money = 2'000'000;
  tour.Press("m_ShopItems/0");
  tour.Press("btnBuy");
  tour.DismissAll();
  // The purchase comes first, so packRows/0 exists and was paid for at the old price.
  Registry().m_ShopCtrl->ChangeAllShopItemPrice(2);
  tour.Press("packRows/0");
  tour.Shoot("double-price");
  tour.Drag("slider_UI", 0);
  tour.Shoot("double-price-no-gain");
  tour.Press("close_Btn");

  ThePlayer().GetIll();
  Hints().ShowGameComment();
  Hints().ShowHintText();
  tour.DismissUntil("RecoveryOffer");
  tour.Shoot("recovery");
  tour.DismissUntil("ReviewDialog");
  tour.Shoot("review");
  tour.DismissAll();
  Hints().ShowIsill(2);
  Hints().ShowIllTimeEvent(1);
  Hints().ShowHintText();
  tour.Shoot("hospital");
  tour.DismissAll();

  tour.Retire();
  tour.Press("Share_Button");
  tour.Run(1);
  tour.Shoot("share-settlement");
}

void VisitReunion(Tour& tour) {
  tour.StartInLife();
  ThePlayer().money = 900'000'000;
  Registry().year = 30;
  Hints().ShowClassmatesReunion();
  // Queued before the hints are shown, so that the next draw gives 0 whatever the seed.
  tour.random.Queue({0});  // they compare wealth
  Hints().ShowHintText();
  tour.DismissUntil("ReunionDialog");
  tour.Shoot("start");
  tour.Run(7);
  tour.Shoot("race");
  // The end of the race has no fixed moment here, so the walk waits until the dialog can be
  // closed.
  tour.RunUntil([&] { return tour.CanPress("close_Btn"); });
  tour.Shoot("result");
}

const bool kPlatformTours =
    Tour::Add("first-scene", VisitFirstScene) && Tour::Add("offers", VisitOffers) && Tour::Add("reunion", VisitReunion);

}  // namespace
}  // namespace qianfan
