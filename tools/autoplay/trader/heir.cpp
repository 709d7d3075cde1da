/*
 * Works the talent panel between lives. SpendPoints has ReadOffers walk the three tabs and list
 * what is for sale, buys the cheapest, and starts over until nothing is affordable. Each offer
 * holds its price and a function that finds the way back to its button, because reading goes on to
 * other tabs before anything is bought. ChooseGoods is a separate visit that swaps the selected
 * goods for the dearest ones.
 */
#include "autoplay/trader/heir.h"

#include <algorithm>
#include <limits>
#include <set>

#include "foundation/language/language_controller.h"

namespace qianfan {

void Heir::SpendPoints() {
  hands_.Press("btnScienceTree");
  ReturnToPanel();
  while (true) {
    // Read afresh after each purchase, as buying can change prices and open new offers; the
    // functions of an earlier round are dropped with their node pointers.
    const std::vector<Purchase> offers = ReadOffers();
    // Gives end() for an empty list, so that is tested before the cost. With 100 points and prices
    // of 40 and 60, the 40 is bought and the 60 is not, since 60 points are left and the price
    // must be lower.
    const auto cheapest = std::ranges::min_element(offers, {}, &Purchase::cost);
    // Family influence asks for a point more than it takes.
    if (cheapest == offers.end() || cheapest->cost >= hands_.Number("txPoint")) break;
    cheapest->make();
    ReturnToPanel();
  }
  hands_.Confirm("close_Btn");
}

// A guide to a tab that has just been unlocked comes a frame later, and that of the heirlooms ends in the store.
void Heir::ReturnToPanel() {
  // The short run at the end of the first call lets a late guide appear, and the second call
  // dismisses it.
  hands_.BackToScreen();
  hands_.BackToScreen();
  if (hands_.IsOnTop("StorePanel")) hands_.Confirm("close_Btn");
}

std::vector<Heir::Purchase> Heir::ReadOffers() {
  std::vector<Purchase> offers;
  if (OpenTab("tabTree")) AddTalents(offers);
  if (OpenTab("tabInfluence")) AddInfluence(offers);
  if (OpenTab("tabHeirloom")) {
    AddStrengthening(offers);
    AddHeirloom(offers);
  }
  return offers;
}

// False if the tab is not found, shows a lock or cannot be pressed; ReadOffers then leaves out its
// offers.
bool Heir::OpenTab(std::string_view tab) {
  Node* const button = hands_.driver.Find(tab);
  return button && !Hands::Shown(*button, "lock") && hands_.Press(button);
}

void Heir::AddTalents(std::vector<Purchase>& offers) {
  for (const Node* chain : hands_.driver.RowsOf("chains")) {
    for (Node* leaf : chain->children()) {
      if (leaf->look() == "locked" || Hands::Text(*leaf, "txLevel") == "Max") continue;
      // The price is shown only once the leaf has been pressed, so reading an offer takes the same
      // first press as buying it.
      hands_.Press(leaf);
      offers.push_back({hands_.Number("txSkillCost"), [this, leaf] {
                          OpenTab("tabTree");
                          hands_.Press(leaf);
                          hands_.Press("objCost_Ok");
                        }});
      hands_.BackTo("TalentPanel");
    }
  }
}

// The next link of the chain is highlighted.
void Heir::AddInfluence(std::vector<Purchase>& offers) {
  for (const Node* cell : hands_.driver.RowsOf("board")) {
    Node* const link = Hands::Shown(*cell, "btn");
    if (!link || !link->selected() || !hands_.Open(link, "InfluenceDialog")) continue;
    offers.push_back({hands_.Number("txSelect_cost"), [this, link] {
                        OpenTab("tabInfluence");
                        hands_.Press(link);
                        hands_.Press("btnSelect_ok");
                      }});
    hands_.BackTo("TalentPanel");
  }
}

void Heir::AddStrengthening(std::vector<Purchase>& offers) {
  if (!hands_.Press("btnStrengthen")) return;
  // The button carries its own price, and is offered only while it can be pressed.
  if (hands_.driver.CanPress("btnTalent")) {
    offers.push_back({hands_.Number("btnTalent"), [this] {
                        OpenTab("tabHeirloom");
                        hands_.Press("btnStrengthen");
                        hands_.Press("btnTalent");
                      }});
  }
  hands_.BackTo("TalentPanel");
}

// One of each kind.
void Heir::AddHeirloom(std::vector<Purchase>& offers) {
  std::set<std::string> owned;
  for (const Node* row : hands_.driver.RowsOf("heirlooms")) owned.insert(Hands::Text(*row, "txName"));
  OpenHeirloomStore();
  // The index counts owned rows too, because BuyHeirloom finds the row by its place in the full
  // list: if the first two are owned, the third is still "offers/2". A place is kept instead of a
  // node because the store is closed before the purchase.
  for (std::size_t index = 0; const Node* row : hands_.driver.RowsOf("offers")) {
    if (!owned.contains(Hands::Text(*row, "txName"))) {
      offers.push_back({Hands::Number(*row, "btnTalent"), [this, index] { BuyHeirloom(index); }});
    }
    ++index;
  }
  hands_.Press("close_Btn");
}

void Heir::OpenHeirloomStore() {
  OpenTab("tabHeirloom");
  hands_.Press("objAddTreasure");
}

// The newest, which is also the dearest, goes into the next life.
void Heir::BuyHeirloom(std::size_t row) {
  OpenHeirloomStore();
  hands_.driver.Press(Format("offers/{0}/btnTalent", row));
  hands_.Confirm("btnBuy");
  Node* const newest = hands_.driver.Find("heirlooms/0");
  if (!newest->selected()) hands_.Press(newest);
}

void Heir::ChooseGoods(const std::function<std::optional<double>(const std::string&)>& usualPrice) {
  hands_.Press("btnScienceTree");
  if (OpenTab("tabGoods")) {
    std::vector<Node*> goods = hands_.driver.RowsOf("listGoodsItem");
    // Counted before the locked goods are removed. This number of places is to be filled again.
    const auto chosen = std::ranges::count_if(goods, &Node::selected);
    std::erase_if(goods, [](const Node* good) { return Hands::Text(*good, "txName") == Tr("tx_ui_lock"); });
    // Goods without a usual price sort last and so count as the dearest, which means they are
    // chosen first. Equal prices keep the order of the list.
    std::ranges::stable_sort(goods, {}, [&](const Node* good) {
      return usualPrice(Hands::Text(*good, "txName")).value_or(std::numeric_limits<double>::max());
    });
    // The cheapest first, so that there is a place for each that is added.
    for (auto dearer = std::ssize(goods); Node * good : goods) {
      // With five goods and two places, dearer runs 4, 3, 2, 1, 0, so the last two should be
      // selected. Only a good whose state differs from that is pressed.
      if (good->selected() != (--dearer < chosen)) hands_.Press(good);
    }
  }
  hands_.Confirm("close_Btn");
}

}  // namespace qianfan
