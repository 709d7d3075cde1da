#pragma once

#include "progression/store/store_diamond_exchange_talent.h"
#include "progression/store/store_shelf.h"

namespace qianfan {

// The talent point packs, for diamonds.
class StoreTalent : public StoreShelf {
 public:
  explicit StoreTalent(Node* parent);

  void SetCurTalentData(const StoreGoodsTalentData& p_data) { curTalentData = &p_data; }
  // Credits the chosen pack without taking diamonds. Only a completed payment may call it.
  void BuySciencePoint();

 private:
  void OnClickPack(const StoreGoodsData& pack) override { m_StoreDiamondExchangeTalent.Init(pack); }

  const StoreGoodsTalentData* curTalentData = nullptr;
  StoreDiamondExchangeTalent m_StoreDiamondExchangeTalent{this};
};

}  // namespace qianfan
