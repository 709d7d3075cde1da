#pragma once

#include <string>

namespace qianfan {

// A pack of diamonds, which costs money, or of talent points, which costs diamonds.
struct StoreGoodsData {
  int total() const { return fixedValue + exValue; }

  int ID = 0;
  std::string name;
  int fixedValue = 0;
  int exValue = 0;  // the bonus
  int cost = 0;
  bool tag_showCornerMark = false;
  std::string strCornerMark;
  std::string iconName;
  std::string goodsCode;  // for a payment service
};
using StoreGoodsDiamondData = StoreGoodsData;
using StoreGoodsTalentData = StoreGoodsData;

void LoadStoreGoodsDiamond_Data();
void LoadStoreGoodsTalent_Data();

}  // namespace qianfan
