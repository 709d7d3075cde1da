/*
 * Lists the owned heirlooms and lets one be chosen, or sold for a fixed number of points. InitUI
 * redraws the rows and the introduction from the owned list, so choosing and selling both change
 * the list, write it, and then call InitUI. The choice itself is the tag_chose mark on the
 * heirloom's own record.
 */
#include "progression/heirlooms/heirloom_ctrl.h"

#include <vector>

#include "core/title/game_strart_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

constexpr int kSellPoints = 500;  // whatever it cost

// The newest is stored last, so with three owned row 0 is index 2. The row must be below the
// number owned.
HeirloomTreasureData& TreasureOfRow(std::size_t row) { return OwnedHeirlooms().rbegin()[row]; }

}  // namespace

void HeirloomShowItem::ShowTreasure(const HeirloomTreasureData& treasure) {
  imgIcon.SetSprite(HeirloomIcon(treasure));
  txName.SetText(treasure.name);
  // Compares addresses, so the treasure must be the one in the owned list, not a copy.
  SetSelected(&treasure == ChosenHeirloom());
}

// Rows are kept where they can be, so that the list does not lose its place.
void HeirloomCtrl::InitUI() {
  const std::size_t owned = OwnedHeirlooms().size();
  while (tfContent.size() > owned) tfContent.Remove(tfContent[owned]);
  for (std::size_t row = 0; row < owned; ++row) {
    // The action holds a row number, not an heirloom, so a kept row still works when it comes to
    // show another one.
    if (row == tfContent.size()) tfContent.Add([this, row] { SetSelfChosed(row); });
    tfContent[row].ShowTreasure(TreasureOfRow(row));
  }

  const HeirloomTreasureData* curTreasure = ChosenHeirloom();
  objTip.SetActive(curTreasure != nullptr);
  if (!curTreasure) return m_HeirloomTreasureIntroduction.HideUI();
  m_HeirloomTreasureIntroduction.ShowMsg(*curTreasure);
}

void HeirloomCtrl::OpenStore() { Registry().m_StoreCtrl->ShowStoreHeirloom(); }

// A second press on the chosen one leaves none chosen.
void HeirloomCtrl::SetSelfChosed(std::size_t row) {
  const bool wasChosen = tfContent[row].selected();
  for (HeirloomTreasureData& treasure : OwnedHeirlooms()) treasure.tag_chose = false;
  TreasureOfRow(row).tag_chose = !wasChosen;
  WriteHeirloomTreasureData();
  InitUI();
}

void HeirloomCtrl::CheckSell() {
  // Needs a chosen heirloom: the sell button lies on the introduction, which InitUI hides when
  // none is chosen.
  const HeirloomTreasureData& treasure = *ChosenHeirloom();
  if (!treasure.listProperty.empty()) {
    Sound().PlayOnClickButtonFailedSound();
    return TalentPanel().Tell(Tr("tx_code_heirloomSellTreasureWithoutProperty"));
  }
  Sound().PlayOnClickButtonSound();
  txSell.SetText(Tr("tx_ui_heirloomAskSellTreasure", treasure.name));
  txSellRestitution.SetText(ToText(kSellPoints));
  objSell.Show();
}

void HeirloomCtrl::SureSellTreasure() {
  Sound().PlayAddMoneySound();
  std::vector<HeirloomTreasureData>& owned = OwnedHeirlooms();
  // The pointer less the start of the storage gives the index to erase. Pointers to this heirloom
  // and later ones are invalid afterwards.
  owned.erase(owned.begin() + (ChosenHeirloom() - owned.data()));
  Profile().sciencePoint += kSellPoints;
  WriteHeirloomTreasureData();
  Registry().m_GameStrartController->RefreshScienceButton();
  objSell.Hide();
  InitUI();
}

}  // namespace qianfan
