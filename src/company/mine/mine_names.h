#pragma once

#include <set>
#include <string>
#include <vector>

namespace qianfan {

// Makes up names of two syllables. None is given twice in a run until all have been, and then only those of earlier
// lives come round again.
class MineNames {
 public:
  using Syllables = std::vector<std::string>;

  // The lists must outlive it. They may be filled later, but not after the first draw.
  MineNames(const Syllables& first, const Syllables& second) : first_(first), second_(second) {}

  void BeginLife() { thisLife_.clear(); }
  std::string Draw();

 private:
  bool Exhausted();

  const Syllables& first_;
  const Syllables& second_;
  std::size_t possible_ = 0;
  std::set<std::string> given_;
  std::set<std::string> thisLife_;
};

}  // namespace qianfan
