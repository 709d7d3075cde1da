#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "core/hints/popup.h"
#include "foundation/profile/heirloom_records.h"
#include "progression/heirlooms/heirloom_payment.h"

namespace qianfan {

// One property; it is selected while it is locked against clearing.
class HeirloomStrenthenItem : public ui::Toggle {
 public:
  HeirloomStrenthenItem(Node* parent, const HeirloomCurProperty& property, std::function<void(bool)> onLock);

 private:
  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txProperty{this, "txProperty"};
};

// Gives the chosen heirloom its properties, one for each payment, and clears those that the player does not lock.
class HeirloomStrengthen : public Popup {
 public:
  // `onChanged` runs whenever the heirloom has gained or lost a property.
  HeirloomStrengthen(Node* parent, ui::Action onChanged)
      : Popup(parent, "StrengthenDialog"), onChanged_(std::move(onChanged)) {}

  void Init();
  // For testing by hand.
  void TestMustGetGoldProperty();

 private:
  void ShowTreasure();
  void SetStrengthenBtn();
  void ShowLockCount();
  void PayByTalentPoint() { GetNewProperty(HeirloomCostType::TalentPoint, cost_talent); }
  void PayByDiamond() { GetNewProperty(HeirloomCostType::Diamond, cost_diamond); }
  void GetNewProperty(HeirloomCostType costType, int cost);
  void ChangeEvent(std::size_t index, bool locked);
  void Back();
  void ClearUnlocked();
  void Save();
  void ShowExplanation();

  ui::Action onChanged_;
  int cost_talent = 0;
  int cost_diamond = 0;
  bool tag_testMustGetGold = false;

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
  ui::Text txCount{this, "txCount"};
  ui::Text txTestMustGetGold{this, "txTestMustGetGold", kHidden};
  ui::List<HeirloomStrenthenItem> listStrenthenItem{this, "properties"};
  ui::Button btnTalent{this, "btnTalent", [this] { PayByTalentPoint(); }};
  ui::Button btnDiamond{this, "btnDiamond", [this] { PayByDiamond(); }};
  ui::Button btnBack{this, "btnBack", [this] { Back(); }};
  ui::Button btnExplain{this, "btnExplain", Click([this] { ShowExplanation(); })};
  ConfirmDialog objBackWithGoldSelect{this, "objBackWithGoldSelect"};
  MessagePanel HeirloomStrengthExplain{this, "HeirloomStrengthExplain", "rules"};
};

}  // namespace qianfan
