#pragma once

#include <functional>
#include <string>

namespace qianfan {

// One link of the family influence chain: bought once, it widens what every later life offers.
struct FamilyInfluenceItem {
  using delSpecial = std::function<void()>;

  bool bought() const { return curLevel > 0; }
  bool reachable() const { return treeID == 1 || !formerLeaf || formerLeaf->bought(); }
  void ResetLevel() { curLevel = 0; }
  void ActSpecialEvent() const {
    if (delSpecialEvent) delSpecialEvent();
  }

  int ID = 0;      // selects its effect
  int markID = 0;  // keys its saved purchase
  std::string property;
  std::string logic;  // what it does, as its messages put it
  std::string name;
  int cost = 0;
  std::string iconName;
  int treeID = -1;
  bool tag_isFere = false;  // it unlocks the partner `fereID`
  int fereID = 0;

  int curLevel = 0;
  bool tag_lastOne = false;
  const FamilyInfluenceItem* formerLeaf = nullptr;
  const FamilyInfluenceItem* nextLeaf = nullptr;
  delSpecial delSpecialEvent;
};

}  // namespace qianfan
