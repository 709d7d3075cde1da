/*
 * Lists the player's goods and opens the sale of a clicked one. The rows are built anew on each
 * `UpdatePack` and hold copies, so a change to the goods shows only after another call.
 */
#include "economy/market/pack_control.h"

#include "core/hints/refusals.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/item_data.h"
#include "economy/market/seal_controller.h"
#include "engine/base/format.h"

namespace qianfan {

PackRow::PackRow(Node* parent, const Item_Pack& shownEntry)
    : Button(parent, "Item_Pack", [this] { OnClick(); }), entry(shownEntry) {
  itemNameImage_UI.SetSprite(entry.data->iconName);
  item_name.SetText(entry.data->name);
  count_UI.SetText(ToText(entry.count));
  perPrice_UI.SetText(N0(entry.perPrice));
  // New rows start unmarked, so a rebuild drops the marks set before it.
  ShowRedPoint(false);
}

void PackRow::OnClick() {
  // The mark goes at the first click, even if the sale is then refused.
  ShowRedPoint(false);
  if (RefusedOutsideLife()) return;
  Sound().PlayOnClickItemSound(entry.data->m_ItemName);
  if (RefusedWhileIll() || RefusedWhileIdle()) return;
  Registry().m_SealController->Open(entry);
}

void PackControl::UpdatePack(const std::vector<Item_Pack>& m_Items) {
  rows.Clear();
  // Taken by value, so that the average is worked out for the row without touching the player's
  // entry.
  for (Item_Pack entry : m_Items) {
    entry.UpdatePerPrice();
    rows.Add(entry);
  }
  UpdatePackCount();
  ThePlayer().UpdatePackTotalMoney();
}

void PackControl::UpdatePackCount() {
  showPackCount_UI.SetText(Format("( {0}/{1} )", ThePlayer().item_CurrentCount, ThePlayer().item_MaxCount));
}

void PackControl::OnClickBuyPackRoom() {
  if (Registry().isGameStart) m_BuyPackRoom.Show();
}

}  // namespace qianfan
