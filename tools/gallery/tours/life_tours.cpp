/*
 * Covers an ordinary life and its edges: the first start, damaged saves, the title menu, trading
 * and industries, and old age. The tours differ in where they begin. The first start and the
 * damaged saves launch the game themselves, because their pictures come before the title, while
 * the others start at the title or in a life. Later steps often set the money or the year directly
 * to reach a state that would take many years of play.
 */
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/shop_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "gallery/tour.h"

namespace qianfan {
namespace {

// Does what the guide asks at each stop: buy an item, pass a year, sell the item. A press out of
// turn would leave the guide's path.
void FollowTheGuide(Tour& tour) {
  tour.Shoot("guide-buy");
  tour.Press("m_ShopItems/0");
  tour.Shoot("guide-confirm");
  tour.Press("btnBuy");
  tour.Shoot("guide-next-year");
  tour.Press("btnNextYear");
  tour.Shoot("goods-news");
  tour.DismissAll();
  tour.Shoot("guide-sell");
  tour.Press("packRows/0");
  tour.Press("btnSell");
  tour.Shoot("guide-summary");
}

void VisitFirstStart(Tour& tour) {
  // Put on the store before Launch, since the damage is reported as the game starts.
  tour.store->damagedFile = "/home/player/.local/share/qianfan/save.damaged-1.db";
  tour.Launch();
  tour.Run(1);
  tour.Shoot("damaged-save");
  tour.Press("btnOk");
  tour.PassFirstScene();
  tour.Run(1);
  tour.Shoot("loading");
  // Waits for the menu itself, so the tour does not depend on how long loading takes.
  tour.RunUntil([&] { return tour.Shows("TitleMenu"); });
  tour.Run(0.5);
  tour.Shoot("notice");
  tour.Press("close_Btn");
  tour.Shoot("title");
  tour.Press("btnStart");
  tour.Shoot("naming");
  tour.Type("input", "阿帆");
  tour.Press("btnOk");
  tour.Shoot("named");
  tour.Press("btnOk");
  // The first press of btnStart led to the naming; now that there is a name, this one starts the
  // life.
  tour.Press("btnStart");
  tour.Run(5);
  tour.Shoot("intro");
  // Waits until the opening is over, because the guide that follows needs the market.
  tour.RunUntil([&] { return !tour.Shows("LifeOpening"); });
  tour.DismissAll();
  FollowTheGuide(tour);
}

// A save that could only be read, one that failed its check but still read, and on another start a profile that
// cannot be read at all.
void VisitDamagedSave(Tour& tour) {
  tour.SkipFirstSteps();
  // Pairs how much of the damaged file could be read with the picture of the message it leads to.
  const std::pair<Store::Read, const char*> saves[] = {{Store::Read::kAll, "moved-aside"},
                                                       {Store::Read::kWhatStillReads, "rescued"}};
  for (const auto& [read, picture] : saves) {
    // Set again for each launch, together with how much was read, so both messages come from a
    // fresh start.
    tour.store->damagedFile = "/home/player/.local/share/qianfan/save.damaged-1.db";
    tour.store->damagedFileRead = read;
    tour.Launch();
    tour.Run(1);
    tour.Shoot(picture);
    tour.Press("btnOk");
  }
  // The text breaks off after the first field, with no closing brace, so it cannot be parsed as
  // JSON.
  tour.store->SetString(PlayerPrfsTools::kKey, R"({"name":"阿帆",)");
  tour.Launch();
  tour.Run(1);
  tour.Shoot("unreadable");
}

void VisitTitleMenu(Tour& tour) {
  tour.StartAtTitle();
  tour.Shoot("menu");
  tour.Press("btnSummary");
  tour.Shoot("summary");
  tour.Press("close_Btn");
  tour.Press("btnSetting");
  tour.Shoot("settings");
  tour.Press("btnExplain");
  tour.Shoot("rules");
}

void VisitMarket(Tour& tour) {
  Profile().allRound = 1;
  ThePlayer().money = 3'208'150;
  tour.Press("m_ShopItems/1");
  tour.Drag("slider_UI", 36);
  tour.Shoot("buy-goods");
  tour.Press("btnBuy");
  tour.DismissAll();
  tour.Shoot("market");
  tour.Press("packRows/0");
  tour.Shoot("sell-goods");
  tour.Press("close_Btn");
  tour.Press("btnBuyPackRoom");
  tour.Drag("slider_UI", 20);
  tour.Shoot("buy-room");
  tour.Press("close_Btn");
  // Takes the videos away for one picture and keeps their number, which is put back below so that
  // the rest of the walk is not affected.
  const int videos = std::exchange(Registry().getPackRoomTime, 0);
  tour.Press("btnBuyPackRoom");
  tour.Shoot("buy-room-no-video");
  tour.Press("close_Btn");
  Registry().getPackRoomTime = videos;
  // Opened through its controller, not by a button.
  Registry().m_ShopCtrl->ad_Refesh_Ctrl.Show();
  tour.Shoot("refresh");
  tour.Press("close_Btn");
  tour.Press("btnCinema");
  tour.Shoot("cinema");
  tour.Press("close_Btn");
}

void VisitIndustries(Tour& tour) {
  tour.Press("tabIndustry");
  tour.Press("m_IndustryTypes/0/createObi_UI");
  tour.Shoot("found");
  tour.Press("btnBuy");
  tour.DismissAll();
  tour.Shoot("industries");
  // The industry founded above is given three years before it is opened again for buying and
  // selling.
  for (int year = 0; year < 3; ++year) tour.NextYear();
  tour.Press("m_IndustryTypes/0/openObj_UI");
  tour.Shoot("buy-industry");
  tour.Press("close_Btn");
  tour.Press("m_IndustryTypes/0/btnSale");
  tour.Shoot("sell-industry");
  tour.Press("close_Btn");
}

// The widest amounts that the trading views have to hold.
void VisitAsTheRichest(Tour& tour) {
  // Close below the largest signed 64-bit number, about 9.22 * 10^18, so sums on top of it have
  // little room. The industry in row 0 is the one VisitIndustries founded, so that visit must come
  // first.
  ThePlayer().money = 9'000'000'000'000'000'000;
  tour.Press("m_IndustryTypes/0/openObj_UI");
  tour.Shoot("richest-buy");
  tour.Press("btnBuy");
  tour.DismissAll();
  tour.Shoot("richest");
  tour.Press("m_IndustryTypes/0/btnSale");
  tour.Shoot("richest-sell");
  tour.Press("close_Btn");
  tour.Press("btnCinema");
  tour.Shoot("richest-cinema");
}

void VisitEconomy(Tour& tour) {
  tour.StartInLife();
  VisitMarket(tour);
  VisitIndustries(tour);
  VisitAsTheRichest(tour);
}

void VisitOldAge(Tour& tour) {
  tour.StartInLife();
  tour.Press("btnAheadRetired");
  tour.Shoot("retire-early");
  tour.Press("close_Btn");
  tour.CloseWindow();
  tour.Shoot("close-mid-life");
  // Escape answers the question about closing, so the life goes on.
  tour.Hit(Tour::Key::kEscape);
  ThePlayer().money = 12'480'300;
  // One year short of 40, so the next press crosses into a new decade and brings the gift.
  Registry().year = 39;
  tour.Press("btnNextYear");
  tour.DismissUntil("DecadeGiftDialog");
  tour.Shoot("decade-gift");
  tour.DismissAll();
  // At the last year of the life, the next press leads to retirement instead of another year.
  Registry().year = ThePlayer().year_Max;
  tour.Press("btnNextYear");
  tour.Shoot("retirement");
  tour.Press("btnRetire");
  // The settlement takes a while to build up; its button shows that it is done.
  tour.RunUntil([&] { return tour.Shows("Ok_Button"); });
  tour.DismissAll();
  tour.Shoot("settlement");
}

const bool kLifeTours = Tour::Add("start", VisitFirstStart) && Tour::Add("save", VisitDamagedSave) &&
                        Tour::Add("title", VisitTitleMenu) && Tour::Add("economy", VisitEconomy) &&
                        Tour::Add("age", VisitOldAge);

}  // namespace
}  // namespace qianfan
