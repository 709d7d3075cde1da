/*
 * Edits the records that the profile holds as JSON text inside its own fields. Each public Edit
 * function names a field and passes it to EditInnerJson, and the lookup helpers are meant for use
 * on the parsed record inside that edit.
 */
#include "progression/talents/saved_purchases.h"

#include <algorithm>

#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

// Root is deduced from the std::function, so a bare lambda does not compile here. When
// ReadInnerJson yields nothing, the edit starts from an empty record.
template <class Root>
void EditInnerJson(std::string_view fieldName, std::string& text, const std::function<void(Root&)>& edit) {
  Root root = ReadInnerJson<Root>(fieldName, text).value_or(Root{});
  edit(root);
  text = ToJson(root);
  SaveProfile();
}

template <class Entry>
Entry& FindOrAddEntry(std::vector<Entry>& entries, int leafID) {
  const auto found = std::ranges::find(entries, leafID, &Entry::leafID);
  // Adding can reallocate the vector, so a reference from an earlier lookup must not be kept
  // across another one.
  return found != entries.end() ? *found : entries.emplace_back(Entry{leafID, 0});
}

template <class Entry>
int TakeLevel(std::vector<Entry>& entries, int leafID) {
  // Copied before the erase, which would leave a reference dangling. A missing entry is added at 0
  // and erased again.
  const int level = FindOrAddEntry(entries, leafID).curLevel;
  std::erase_if(entries, [leafID](const Entry& entry) { return entry.leafID == leafID; });
  return level;
}

}  // namespace

void EditScienceTreeLevels(const std::function<void(ScienceTree_LeafRoot&)>& edit) {
  EditInnerJson("scienceTreeCurLevel", Profile().scienceTreeCurLevel, edit);
}

void EditFamilyInfluenceLevels(const std::function<void(FamilyInfluenceItem_Root&)>& edit) {
  EditInnerJson("familyInfItemCurLevel", Profile().familyInfItemCurLevel, edit);
}

void EditGoodsState(const std::function<void(GoodsStateList&)>& edit) {
  EditInnerJson("goodsState", Profile().goodsState, edit);
}

ScienceTree_Leaf& FindLeaf(ScienceTree_LeafRoot& root, int targetLeafID) {
  return FindOrAddEntry(root.listAllLeaves, targetLeafID);
}

FamilyInfluenceItem_leaf& FindFamilyInfluenceLeaf(FamilyInfluenceItem_Root& root, int targetLeafID) {
  return FindOrAddEntry(root.listAllLeaves, targetLeafID);
}

int TakeSavedLevel(ScienceTree_LeafRoot& root, int markID) { return TakeLevel(root.listAllLeaves, markID); }

int TakeSavedLevel(FamilyInfluenceItem_Root& root, int markID) { return TakeLevel(root.listAllLeaves, markID); }

}  // namespace qianfan
