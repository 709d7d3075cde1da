/*
 * Gives store tabs a common list of packs, leaving the meaning of a click and the wording to the
 * derived class. Packs are borrowed from the caller, and the rows are created when the tab is
 * first activated.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/widgets.h"
#include "progression/store/store_goods_data.h"

namespace qianfan {

// A tab of the store that lists packs.
class StoreShelf : public Component {
 protected:
  // The prefixes may be left empty, in which case the bare number is shown.
  struct Wording {
    std::string bonusPrefix;
    std::string costPrefix;
    std::string missingIcon;  // the log line, with {0} for the icon's name
  };

  StoreShelf(Node* parent, std::string name, const std::vector<StoreGoodsData>& packs, Wording wording);

  // Called with the shelf's own element, not a copy, so a derived class may keep its address as
  // long as the table stays unchanged.
  virtual void OnClickPack(const StoreGoodsData& pack) = 0;

 private:
  struct StoreGoods : Node {
    StoreGoods(Node* parent, ui::Action onClick) : Node(parent, "pack"), btn(this, "btn", std::move(onClick)) {}

    ui::Button btn;
    ui::Text txCornerMark{this, "txCornerMark"};
    ui::Image imgIcon{this, "imgIcon"};
    ui::Text txName{this, "txName"};
    ui::Text txGet{this, "txGet"};
    ui::Text txExGet{this, "txExGet"};
    ui::Text txCost{this, "txCost"};
  };

  void OnActivate() override;
  void SetMsg(StoreGoods& row, const StoreGoodsData& p_data) const;
  std::string GetIcon(const std::string& p_iconName) const;

  // Held by reference: the vector must outlive the shelf, and may still be filled after
  // construction but before the first activation.
  const std::vector<StoreGoodsData>& packs_;
  Wording wording_;
  ui::List<StoreGoods> tfContent{this, "packs"};
};

}  // namespace qianfan
