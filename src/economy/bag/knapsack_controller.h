#pragma once

#include <string_view>

#include "core/hints/popup.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_show.h"
#include "economy/bag/knapsack_tab.h"

namespace qianfan {

// The bag: the houses and cars of this life, and the pages of the family and the heirloom.
class KnapsackController : public Node {
 public:
  // `bagDot` is the red dot on the bag's button.
  KnapsackController(Node* parent, Node& bagDot) : Node(parent, "KnapsackController"), tabs(this, bagDot) {}

  // Adds one unit. With `tag_canRecord`, the first unit of something grand enters the record of the life.
  void Add(Knapsack_Payment kind, const PropertyData& item, Money cost, bool tag_canRecord);
  void AddKnapsack_Payment_DwellingHouseMsg(const Payment_DwellingHouse_Data& house, Money cost, bool tag_canRecord) {
    Add(Knapsack_Payment::DwellingHouse, house, cost, tag_canRecord);
  }
  void AddKnapsack_Payment_CarMsg(const Payment_Car_Data& car, Money cost, bool tag_canRecord) {
    Add(Knapsack_Payment::Car, car, cost, tag_canRecord);
  }
  // A gift: one unit at its table price, marked as new and left out of the record.
  void Give(Knapsack_Payment kind, const PropertyData& item);
  // Lights the dots of that kind's tab and of the bag.
  void MarkNew(Knapsack_Payment kind);

  // Of "DwellingHouse" or "Car"; null for anything else.
  const KnapsackDictionary* GetKnapsackDictionary(std::string_view kind) const;
  int CountOf(Knapsack_Payment kind, int ID) const;
  // At the prices paid.
  Money GetKnapsackValues() const;
  Money GetHouseValue() const;
  int GetHouseCount() const;
  int GetKnapsackChildRollProperty() const;

  // Offers to sell the newest unit of that ID.
  void SetShowSaleMsg(KnapsackShow& page, int ID);

  // At the start of a life.
  void KnapsackItemOnlyLeaveFirst() { tabs.ShowFirstBtn(); }
  void KnapsackItemHide();
  // At its end.
  void ResetData();

  KnapsackShow houses{this, "houses"};
  KnapsackShow cars{this, "cars"};
  // Other features put their components on these.
  Node objFere{this, "SpousePage", kHidden};
  Node objChildren{this, "ChildrenPage", kHidden};
  Node objHeirloom{this, "BagHeirloomPage", kHidden};

  KnapsackTabBar tabs;
  KnapsackTab tabHouses{&tabs, "tabHouses", houses};
  KnapsackTab tabCars{&tabs, "tabCars", cars};
  KnapsackTab tabFere{&tabs, "tabFere", objFere};
  KnapsackTab tabChildren{&tabs, "tabChildren", objChildren};
  KnapsackTab tabHeirloom{&tabs, "tabBagHeirloom", objHeirloom};

 private:
  void SaleSure();
  int ReputationLostWith(const PropertyData& item) const;

  float itemReputationCoefficient = 0.5f;  // the share of its reputation that goes with a unit

  // The sale that is on offer.
  KnapsackShow* curKnapsackShow = nullptr;
  int curKnapsackItem = 0;

  Popup objKnapsackSale{this, "SellPropertyDialog"};
  ui::Image imgIcon{&objKnapsackSale, "imgIcon"};
  ui::Text txItenName{&objKnapsackSale, "txItenName"};
  ui::Text txItemCost{&objKnapsackSale, "txItemCost"};
  ui::Button btnSell{&objKnapsackSale, "btnSell", [this] { SaleSure(); }};
};

inline KnapsackController& Bag() { return *ThePlayer().knapsackController; }

}  // namespace qianfan
