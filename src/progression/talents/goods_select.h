#pragma once

#include "core/hints/popup.h"
#include "progression/talents/goods_select_item.h"

namespace qianfan {

// The tab on which the player picks the eight kinds of goods that the markets of later lives may offer.
class GoodsSelect : public Component {
 public:
  explicit GoodsSelect(Node* parent) : Component(parent, "GoodsSelectPage", kHidden) {}

  // Whether the tab may be left. If so, the choice is saved.
  bool Close();

 private:
  void OnActivate() override;
  void Init();
  void RefreshUI();
  void SelectGoods(GoodsSelectItem& item);
  void ResetGoods();
  void SetCount(int count);

  bool tag_init = false;

  ui::List<GoodsSelectItem> listGoodsItem{this, "listGoodsItem"};
  ui::Text txCount{this, "txCount"};
  ui::Text txGoodsIntroduce{this, "txGoodsIntroduce"};
  ui::Button btnReset{this, "btnReset", Click([this] { ResetGoods(); })};
  ConfirmDialog objSelect{this, "objGoodsNotice"};
};

}  // namespace qianfan
