#pragma once

#include <vector>

#include "core/hints/popup.h"
#include "idle/items/on_hook_solo_addition_item.h"

namespace qianfan {

// Solo upgrades: one ladder of ever dearer purchases, each of which multiplies one item's income. What is bought stays
// bought on every stage, until the next entrust.
class OnHookSoloAddition : public Page {
 public:
  explicit OnHookSoloAddition(Node* screen) : Page(screen, "IdleUpgradesPage") {}

  // After loading: builds the ladder and restores what was bought.
  void Init();
  // Offers the cheapest upgrades that are left, for the items of the current stage.
  void ResetUI();
  // Puts every upgrade back on offer.
  void ResetDatas();
  void UpdateUI();
  void SaveLadder() const;

  double baseCost = 10'000;
  double costMul = 4;
  double addition = 3;

 private:
  void OnActivate() override { UpdateUI(); }
  void CreateDatas();
  void MatchDatas();
  void CreateSoloItems();

  std::vector<OnHookSoloAdditionItemData> listSoloDatas;

  ui::Text txAsset{this, "txAsset"};
  ui::List<OnHookSoloAdditionItem> listSoloItems{this, "listSoloItems"};
};

}  // namespace qianfan
