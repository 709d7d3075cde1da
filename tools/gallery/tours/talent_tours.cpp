/*
 * Walks through the talent tree, the store and the achievements. The talents walk is one long
 * chain: it retires from a life to earn points, follows the guide, then learns talents from a
 * topped-up balance before it reaches the influence board and the goods. The other two start at
 * the title and write what they need into the profile.
 */
#include "core/player/player.h"
#include "foundation/profile/player_prfs_tools.h"
#include "gallery/tour.h"
#include "progression/store/exchange_manager.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

// Buys one level per round, as a press on the leaf and one on its confirmation. Nothing here
// checks the balance, so the caller must provide the points first.
void LearnTalent(Tour& tour, const char* leaf, int levels) {
  for (int level = 0; level < levels; ++level) {
    tour.Press(leaf);
    tour.Press("objCost_Ok");
  }
  tour.Run(0.1);
}

void EarnFirstTalentPoints(Tour& tour) {
  tour.StartInLife();
  // Cleared before the life ends, because the guide pictures after the settlement depend on it.
  Profile().tag_scienceTreeGuid = false;
  ThePlayer().money = 12'480'300;
  tour.Press("btnAheadRetired");
  tour.Press("btnYes");
  tour.RunUntil([&] { return tour.Shows("TalentPointsDialog"); });
  tour.Shoot("points");
  tour.Press("objBtn_AD");
  tour.WatchAd();
  tour.Shoot("points-doubled");
  tour.DismissAll();
  tour.LeaveSettlement();
  tour.Shoot("guide-menu");
  tour.Press("btnScienceTree");
  tour.Shoot("guide-leaf");
  tour.Press("btnGuid");
  tour.Shoot("leaf");
  tour.Press("objCost_Ok");
  tour.Press("chains/1/1");
  tour.Shoot("leaf-locked");
  tour.Press("btnOk");
}

// Expects the guide to be up already, so it has to follow the learning of chains/2/0 directly.
void VisitFamilyInfluence(Tour& tour) {
  tour.Shoot("guide-influence-tab");
  tour.Press("btnStep_RD");
  tour.Shoot("guide-influence-item");
  tour.Press("btnStep_LU");
  tour.Shoot("influence-offer");
  tour.Press("btnSelect_ok");
  for (const char* item : {"board/1/btn", "board/2/btn", "board/5/btn"}) {
    tour.Press(item);
    tour.Press("btnSelect_ok");
  }
  tour.Shoot("influence");
  tour.Press("board/9/btn");
  tour.DismissAll();
  tour.Press("board/11/btn");
  tour.Shoot("influence-partner");
  tour.DismissAll();
}

void VisitTalents(Tour& tour) {
  EarnFirstTalentPoints(tour);
  Profile().sciencePoint = 12'000;
  // Nine levels complete this leaf, which is why the later press on it is closed with btnOk and
  // buys nothing.
  LearnTalent(tour, "chains/0/0", 9);
  LearnTalent(tour, "chains/0/1", 1);
  tour.Press("chains/0/0");
  tour.Shoot("leaf-mastered");
  tour.Press("btnOk");
  tour.Shoot("tree");
  LearnTalent(tour, "chains/2/0", 1);
  VisitFamilyInfluence(tour);
  tour.Press("tabGoods");
  tour.Press("listGoodsItem/3");
  tour.Shoot("goods");
  tour.Press("tabSummary");
  tour.Shoot("goods-too-few");
  tour.Press("btnYes");
  // The first press was met by a question about too few goods; once that is answered, the tab must
  // be pressed again.
  tour.Press("tabSummary");
  tour.Shoot("summary");
}

void VisitStore(Tour& tour) {
  tour.StartAtTitle();
  Profile().diamond = 120;
  ExchangeManager::instance->Show();  // only the Simplified menu has a button for it
  tour.Shoot("gift-code");
  tour.Press("close_Btn");
  tour.Press("btnStartStore");
  tour.Shoot("talent-packs");
  tour.Press("packs/2/btn");
  tour.Shoot("exchange");
  tour.Press("btnExchange");
  Registry().m_StoreCtrl->ShowStoreDiamond();
  tour.Shoot("diamond-packs");
  tour.Press("packs/0/btn");
  tour.Shoot("waiting");
  tour.Run(2);
  tour.DismissAll();
  Registry().m_StoreCtrl->m_TabCtrl_OutLine.ShowTargetTab(TabType_OutLine::CareRoll);
  tour.Shoot("card");
}

void VisitAchievements(Tour& tour) {
  tour.StartAtTitle();
  LocalSelfJsonData& profile = Profile();
  profile.oneHundredMillion = profile.entrepreneur = profile.renowned = profile.coalBoss = profile.ChinaChampion = 1;
  tour.Press("btnAchievement");
  tour.Shoot("wall");
  tour.Press("badges/0");
  tour.Shoot("detail");
}

// The && stops at the first Add that returns false, and the walks after it are then not
// registered.
const bool kTalentTours = Tour::Add("talents", VisitTalents) && Tour::Add("store", VisitStore) &&
                          Tour::Add("achievements", VisitAchievements);

}  // namespace
}  // namespace qianfan
