#pragma once

#include <cstddef>
#include <utility>

#include "core/hints/popup.h"
#include "progression/heirlooms/heirloom_strengthen.h"
#include "progression/heirlooms/heirloom_treasure_introduction.h"

namespace qianfan {

// An owned heirloom in the list; it is selected while it is the chosen one.
class HeirloomShowItem : public ui::Button {
 public:
  HeirloomShowItem(Node* parent, ui::Action action) : Button(parent, "HeirloomShowItem", Click(std::move(action))) {}

  void ShowTreasure(const HeirloomTreasureData& treasure);

 private:
  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
};

// The talent panel's page of owned heirlooms, where one is chosen for the next life, strengthened or sold.
class HeirloomCtrl : public Component {
 public:
  explicit HeirloomCtrl(Node* parent) : Component(parent, "HeirloomCtrl") {}

  // Shows the owned heirlooms as they are now, the newest first.
  void InitUI();

  ui::Button objAddTreasure{this, "objAddTreasure", Click(OpenStore)};

 private:
  void OnActivate() override { InitUI(); }
  static void OpenStore();
  void SetSelfChosed(std::size_t row);
  void CheckSell();
  void SureSellTreasure();

  ui::List<HeirloomShowItem> tfContent{this, "heirlooms"};
  Node objTip{this, "objTip"};
  HeirloomTreasureIntroduction m_HeirloomTreasureIntroduction{this};
  HeirloomStrengthen m_HeirloomStrengthen{this, [this] { InitUI(); }};
  ui::Button btnStrengthen{&m_HeirloomTreasureIntroduction, "btnStrengthen",
                           Click([this] { m_HeirloomStrengthen.Init(); })};
  ui::Button btnAskSell{&m_HeirloomTreasureIntroduction, "btnAskSell", [this] { CheckSell(); }};

  Popup objSell{this, "SellHeirloomDialog"};
  ui::Text txSell{&objSell, "txSell"};
  ui::Text txSellRestitution{&objSell, "txSellRestitution"};
  ui::Button btnSell{&objSell, "btnSell", [this] { SureSellTreasure(); }};
};

}  // namespace qianfan
