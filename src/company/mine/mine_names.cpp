#include "company/mine/mine_names.h"

#include "engine/host/host.h"

namespace qianfan {

std::string MineNames::Draw() {
  if (first_.empty() || second_.empty()) return "";
  if (Exhausted()) given_ = thisLife_;
  if (Exhausted()) given_.clear();

  std::string name;
  do {
    name = first_[RandomIndex(first_.size())];
    name += second_[RandomIndex(second_.size())];
  } while (!given_.insert(name).second);
  thisLife_.insert(name);
  return name;
}

bool MineNames::Exhausted() {
  // A list may hold a syllable twice, so the names have to be counted.
  if (possible_ == 0) {
    std::set<std::string> all;
    for (const std::string& head : first_) {
      for (const std::string& tail : second_) all.insert(head + tail);
    }
    possible_ = all.size();
  }
  return given_.size() >= possible_;
}

}  // namespace qianfan
