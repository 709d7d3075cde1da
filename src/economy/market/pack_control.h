#pragma once

#include <vector>

#include "core/hints/popup.h"
#include "economy/market/buy_pack_room.h"
#include "economy/market/item_pack.h"

namespace qianfan {

// A row of the warehouse, showing a copy of its entry.
class PackRow : public ui::Button {
 public:
  PackRow(Node* parent, const Item_Pack& shownEntry);

  // Marks a good whose price is high this year.
  void ShowRedPoint(bool state) { tipImg.SetSprite(state ? "zhu_items2" : "zhu_items"); }

  const Item_Pack entry;

 private:
  void OnClick();

  ui::Image itemNameImage_UI{this, "itemNameImage_UI"};
  ui::Text item_name{this, "item_name"};
  ui::Text count_UI{this, "count_UI"};
  ui::Text perPrice_UI{this, "perPrice_UI"};
  ui::Image tipImg{this, "tipImg"};
};

// Shows the warehouse; the goods themselves are the player's.
class PackControl : public Node {
 public:
  explicit PackControl(Node* parent) : Node(parent, "PackControl") {}

  // Also values the warehouse anew.
  void UpdatePack(const std::vector<Item_Pack>& m_Items);
  void UpdatePackCount();
  void DestroyItems() { rows.Clear(); }

  ui::List<PackRow> rows{this, "packRows"};
  BuyPackRoom m_BuyPackRoom{this};

 private:
  void OnClickBuyPackRoom();

  ui::Text showPackCount_UI{this, "showPackCount_UI"};
  ui::Button btnBuyPackRoom{this, "btnBuyPackRoom", Click([this] { OnClickBuyPackRoom(); })};
};

}  // namespace qianfan
