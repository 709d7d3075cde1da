#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qianfan {

class ScienceLeafButton;

// One talent: a leaf of one of the science tree's chains.
struct ScienceTreeSonData {
  static constexpr int kLevels = 10;
  using Value = std::variant<std::int64_t, double>;
  using delSpecial = std::function<void(const ScienceTreeSonData&)>;

  // The effect at the bought level, which is 0 before the first.
  std::int64_t WholeValue() const;
  double RealValue() const;
  std::string ValueText(int level) const;
  // The explanation up to where its value would stand, and with a text in that place.
  std::string ExplanationWithoutValue() const;
  std::string ExplanationWith(const std::string& value) const;

  bool locked() const { return treeSonID != 1 && formerLeaf && formerLeaf->curLevel == 0; }
  bool mastered() const { return curLevel >= maxLevel; }
  void ResetLevel() { curLevel = 0; }

  // Each of these three goes on down the chain.
  void UpdateIcon() const;
  void SetSpecialEvent();
  void ActSpecialEvent() const;

  int ID = 0;
  std::string name;
  int treeFatherID = 0;  // its chain
  int treeSonID = 0;     // its place in the chain, from 1
  int treeID = 0;        // the digits of both
  std::string explanation;
  int markID = 0;  // selects its effect and keys its saved level
  std::string highIconPath;
  int maxLevel = 0;
  std::string fieldType;
  std::vector<Value> listLevelProperty;  // totals, not steps
  std::vector<int> listUpCost;

  int curLevel = 0;
  ScienceTreeSonData* formerLeaf = nullptr;
  ScienceTreeSonData* nextLeaf = nullptr;
  delSpecial delSpecialEvent;
  ScienceLeafButton* objLeaf = nullptr;

 private:
  Value ValueAt(int level) const;
};

}  // namespace qianfan
