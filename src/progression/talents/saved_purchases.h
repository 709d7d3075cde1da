#pragma once

#include <functional>

#include "foundation/profile/progression_records.h"

namespace qianfan {

// Each reads one of the profile's inner records, lets `edit` change it, and saves the profile. Whatever else has been
// changed in the profile by then, such as the points that paid for it, reaches the disk in the same write.
void EditScienceTreeLevels(const std::function<void(ScienceTree_LeafRoot&)>& edit);
void EditFamilyInfluenceLevels(const std::function<void(FamilyInfluenceItem_Root&)>& edit);
void EditGoodsState(const std::function<void(GoodsStateList&)>& edit);

// By `markID`. An entry that is missing is added at level 0.
ScienceTree_Leaf& FindLeaf(ScienceTree_LeafRoot& root, int targetLeafID);
FamilyInfluenceItem_leaf& FindFamilyInfluenceLeaf(FamilyInfluenceItem_Root& root, int targetLeafID);

// Each removes the entry and returns the level that it had.
int TakeSavedLevel(ScienceTree_LeafRoot& root, int markID);
int TakeSavedLevel(FamilyInfluenceItem_Root& root, int markID);

}  // namespace qianfan
