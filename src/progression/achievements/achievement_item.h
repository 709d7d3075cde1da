#pragma once

#include <string>

namespace qianfan {

// One entry of the achievement wall.
struct Achievement_Item {
  int ID = 0;
  std::string name;
  std::string condition;
  bool blShowCondition = false;  // false keeps the condition a secret, even once it has been met
  std::string strNormalSpritePath;
  std::string strHighlightSpritePath;
};

void LoadAchievement_Data();

}  // namespace qianfan
