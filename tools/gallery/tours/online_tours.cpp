/*
 * Visits what needs a server: ranked lives, the change of season and the leaderboards. The ranked
 * tours first unlock the mode and set a number of points through UnlockRanked, and two of them
 * then find rivals through BeginRankedLife. Answers take time to arrive, so the tours wait for
 * something to show or run on before the next picture. The leaderboard tour also cuts the network
 * off for a while.
 */
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/net/network.h"
#include "gallery/tour.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/net_manager.h"

namespace qianfan {
namespace {

void UnlockRanked(Tour& tour, int points) {
  tour.StartAtTitle();
  // Meets the threshold exactly, so the check below unlocks the mode. The points are set after its
  // dialogs are gone.
  Registry().familyLevel = Ranked().unlockQualifyingLv;
  Ranked().CheckUnlockQualifying();
  tour.DismissAll();
  Ranked().Test_ToTargetLv(points);
}

void BeginRankedLife(Tour& tour) {
  tour.Press("btnMatch");
  // Row 3 is the fourth, so the picture shows rivals already found while btnOk is not awaited
  // until later.
  tour.RunUntil([&] { return tour.Shows("RivalsDialog/rows/3"); });
  tour.DismissUntil("RivalsDialog");
  tour.Shoot("matching");
  tour.RunUntil([&] { return tour.Shows("RivalsDialog/btnOk"); });
  tour.DismissAll();
}

void VisitRankedLife(Tour& tour) {
  UnlockRanked(tour, 145);
  tour.Press("btnStart_qualifying");
  tour.Shoot("rules");
  tour.Press("btnOk");
  tour.Shoot("tab");
  BeginRankedLife(tour);
  tour.Shoot("frame");

  ThePlayer().money = 9'000'000'000'000'000'000;
  // Passes the years for the ranked mode alone, without the events of a full year. From year 20
  // with a year_Max of 60 it would make 40 calls and leave the year at 60, ready for retirement.
  for (; Registry().year < ThePlayer().year_Max; ++Registry().year) Ranked().NextYear();
  tour.Press("btnNextYear");
  tour.Press("btnRetire");
  tour.Shoot("retirement");
  while (tour.Shows("RivalsDialog")) tour.Press("btnNextYear");
  tour.DismissAll();
  tour.Shoot("settlement");
  tour.Press("btnRecord");
  tour.Shoot("record");
  tour.Press("objBackToQualifying");
  tour.Press("objBtnOk");
  // Waits for the reward to reach the profile, since the promotion comes with it.
  tour.RunUntil([&] { return Profile().Bojin > 0; });
  tour.DismissAll();
  tour.Shoot("promotion");
}

void VisitEscape(Tour& tour) {
  UnlockRanked(tour, 432);
  tour.Press("btnStart_qualifying");
  tour.DismissAll();
  tour.Shoot("king");
  BeginRankedLife(tour);
  // Retires right after the matching, which is the escape that this settlement shows.
  tour.Press("btnAheadRetired");
  tour.Press("btnYes");
  tour.DismissAll();
  tour.Shoot("settlement");
}

void VisitSeasonChange(Tour& tour) {
  // Set before UnlockRanked starts the game, so the game finds the new season from the beginning.
  tour.settings.Set("targetSeason", 2.0);
  UnlockRanked(tour, 445);
  Profile().tag_FirstTimeInQuailifying = true;
  tour.Press("btnStart_qualifying");
  tour.Shoot("old-grade");
  tour.Press("btnInherit");
  tour.Run(2);
  tour.Shoot("new-grade");
  tour.Press("btnOk");
  tour.Shoot("reward");
  tour.Press("btnOk");
  tour.Shoot("medal");
  tour.Press("btnOk");
  tour.Shoot("menu");
  tour.Press("btnSummary");
  tour.Shoot("summary");
}

void ReportOtherPlayers() {
  const char* const names[] = {"一二三四五六七八九十", "<b>海风</b>", "老船长", "小舢板"};
  Money money = 9'000'000'000'000'000'000;
  for (const char* name : names) {
    // The body is joined by hand, so a name must not hold quotes or backslashes. The amount serves
    // as the openid too, which keeps the four players apart.
    const std::string body = R"({"openid":")" + ToText(money) + R"(","province":"新疆维吾尔自治区","name":")" + name +
                             R"(","money":)" + ToText(money) + "}";
    NetManager::instance->SocketSend("report_user_data_qualifying_plat", body);
    // The amounts run from 9 * 10^18 through 3 * 10^14 and 10^10 to about 333,333, so the board
    // shows very wide and short figures together.
    money /= 30'000;
  }
}

void VisitLeaderboards(Tour& tour) {
  tour.StartInLife();
  ReportOtherPlayers();
  // Lets the reports go out before the network is unplugged.
  tour.Run(0.1);
  ThePlayer().money = 12'480'300;
  TheNetwork().unplugged = true;
  tour.Press("objTopButton");
  tour.Shoot("local");
  tour.Press("btnCountryTop");
  tour.Shoot("offline");
  // Plugged in again before the life ends, as the boards after it have to load.
  TheNetwork().unplugged = false;
  tour.Press("close_Btn");
  tour.Retire();
  tour.LeaveSettlement();
  tour.Press("btnTop");
  // Taken before the game runs on, so the answer has not arrived yet.
  tour.Shoot("loading");
  tour.Run(1);
  tour.Shoot("world");
  tour.Press("tabFormer");
  tour.Run(1);
  tour.Shoot("last-season");
}

const bool kOnlineTours = Tour::Add("ranked", VisitRankedLife) && Tour::Add("escape", VisitEscape) &&
                          Tour::Add("season", VisitSeasonChange) && Tour::Add("leaderboards", VisitLeaderboards);

}  // namespace
}  // namespace qianfan
