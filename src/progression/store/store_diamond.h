#pragma once

#include "core/hints/popup.h"
#include "progression/store/store_shelf.h"

namespace qianfan {

// The diamond packs. No button leads here while the game has no payment service.
class StoreDiamond : public StoreShelf {
 public:
  explicit StoreDiamond(Node* parent);

  void SetCurDiamondData(const StoreGoodsDiamondData& p_data) { curDiamondData = &p_data; }
  // Credits the chosen pack. Only a completed payment may call it.
  void BuyDiamond();

 private:
  void OnClickPack(const StoreGoodsData& pack) override;

  const StoreGoodsDiamondData* curDiamondData = nullptr;
  MessagePanel objHintForBuyDiamond{this, "objDiamondsBought", "diamonds"};
};

}  // namespace qianfan
