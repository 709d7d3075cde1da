#pragma once

namespace qianfan {

// Also merges the profile's choice of goods into the records.
void LoadItemData();
void LoadIndustryData();

struct GoodsState;
struct GoodsStateList;

// A good that the list lacks is added to it, locked and off sale.
GoodsState& FindGoodsState(GoodsStateList& root, int targetLeafID);

}  // namespace qianfan
