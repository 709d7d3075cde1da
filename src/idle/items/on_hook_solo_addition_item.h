/*
 * Shows one offer of the solo panel: Init takes the offer's data, btnUpgrade leads to the private
 * Upgrade, and ResetData empties the view again.
 */
#pragma once

#include "core/hints/popup.h"
#include "foundation/profile/on_hook_records.h"

namespace qianfan {

class OnHookItem;
class OnHookSoloAddition;

// One upgrade on offer.
class OnHookSoloAdditionItem : public Node {
 public:
  OnHookSoloAdditionItem(Node* parent, OnHookSoloAddition& panel)
      : Node(parent, "OnHookSoloAdditionItem", kHidden), m_OnHookSoloAddition(panel) {}

  void Init(OnHookSoloAdditionItemData& soloData);
  // Drops the upgrade, and hides.
  void ResetData();
  void JudgeUpgrade();

 private:
  void Upgrade();

  OnHookSoloAddition& m_OnHookSoloAddition;
  // Starts null, while the panel is a reference bound at construction and must outlive this node.
  OnHookSoloAdditionItemData* m_OnHookSoloAdditionItemData = nullptr;
  OnHookItem* m_OnHookItem = nullptr;
  double cost = 0;

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txAddition{this, "txAddition"};
  ui::Button btnUpgrade{this, "btnUpgrade", Click([this] { Upgrade(); })};
  ui::Text txCost{&btnUpgrade, "txCost"};
};

}  // namespace qianfan
