/*
 * Follows heirlooms from the first purchase, through strengthening and a full shelf, into a life
 * that carries them. The three parts build on one profile: the second strengthens what the first
 * bought, and the third begins a life with what was granted. Points and diamonds are given at the
 * start, since buying and strengthening spend them.
 */
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "gallery/tour.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

void BuyFirstHeirloom(Tour& tour) {
  TalentPanel().Show();
  // Raised once the panel is up; the short run after it gives the guide time to appear.
  TalentPanel().tag_showHeirloomGuid = true;
  tour.Run(0.1);
  tour.Shoot("guide-tab");
  tour.Press("btnStep_RD");
  tour.Shoot("guide-store");
  tour.Press("btnStep_LU");
  tour.Shoot("store");
  tour.Press("offers/3/btnTalent");
  tour.Shoot("buy");
  tour.Press("btnBuy");
  tour.DismissAll();
  tour.Shoot("first");
  tour.Press("btnAskSell");
  tour.Shoot("sell");
  tour.Press("close_Btn");
}

void StrengthenHeirloom(Tour& tour) {
  tour.Press("btnStrengthen");
  tour.Shoot("bare");
  // Alternates between the two ways to pay, starting and ending with btnTalent.
  for (const char* button : {"btnTalent", "btnDiamond", "btnTalent", "btnDiamond", "btnTalent"}) tour.Press(button);
  tour.Press("properties/1");
  tour.Shoot("strengthen");
  tour.Press("btnTalent");
  tour.Press("btnExplain");
  tour.Shoot("rules");
  tour.Press("btnOk");
  for (int copies = 0; copies < 3; ++copies) {
    // Three rounds over all treasures give three more copies of each, so the shelf is full and
    // shows counts.
    for (const auto& [id, treasure] : Registry().m_HeirloomTreasureData) GrantHeirloom(treasure);
  }
  tour.Press("close_Btn");
  // Heirlooms were granted behind the panel's back, so the tab is left and entered again before
  // the picture.
  tour.Press("tabTree");
  tour.Press("tabHeirloom");
  tour.Shoot("shelf");
  tour.Press("close_Btn");
}

void CarryHeirloom(Tour& tour) {
  tour.BeginLife();
  tour.Press("btnNextYear");
  tour.DismissUntil("HeirloomSkillDialog");
  tour.Shoot("skill");
  // The skill comes before the gift, so the dialogs must be awaited in this order.
  tour.DismissUntil("HeirloomGiftDialog");
  tour.Shoot("gift");
  tour.DismissAll();
  tour.Press("m_ShopItems/0");
  tour.Press("btnBuy");
  tour.DismissAll();
  tour.Press("tabKnapsack");
  tour.Press("tabBagHeirloom");
  tour.Shoot("bag");
  Hints().ShowOtherInformEventHint("", true, true, false, HintType_Other::TreasureSkill_RagingStorm);
  // The call above puts the hint in line; this one brings it up.
  Hints().ShowHintText();
  tour.Shoot("sell-all");
  // Needs an item in the bag, which the purchase above provides. The price of 10^18 has nineteen
  // digits and makes the amount in the hint as wide as the picture's name says.
  ThePlayer().m_Items.front().perPrice = 1'000'000'000'000'000'000;
  Hints().ShowOtherInformEventHint("", true, true, false, HintType_Other::TreasureSkill_RagingStorm);
  Hints().ShowHintText();
  tour.Shoot("sell-all-widest");
}

void VisitHeirlooms(Tour& tour) {
  tour.StartAtTitle();
  Profile().tag_unlockHeirloom = true;
  Profile().sciencePoint = 6'000;
  Profile().diamond = 400;
  BuyFirstHeirloom(tour);
  StrengthenHeirloom(tour);
  CarryHeirloom(tour);
}

const bool kHeirloomTours = Tour::Add("heirlooms", VisitHeirlooms);

}  // namespace
}  // namespace qianfan
