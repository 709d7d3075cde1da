#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

struct ItemData;

// One kind of goods on the selection tab.
class GoodsSelectItem : public ui::Button {
 public:
  GoodsSelectItem(Node* parent, ItemData& kind) : Button(parent, "goods"), good(kind) {}

  void RefreshUI();

  ItemData& good;
  bool tag_sell = true;  // the choice that is being edited; the good gets it when the tab is left

 private:
  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
};

}  // namespace qianfan
