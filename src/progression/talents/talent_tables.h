#pragma once

namespace qianfan {

// Each also merges the profile's purchases, and refunds them if they belong to another version of the tree. The
// science tree must be loaded first: the second refund records the new version for both.
void LoadScienceTree_Data();
void LoadFamilyInfluenceItemData();

// The family level is the sum of all talents' levels.
void SetFamilyLevel();

}  // namespace qianfan
