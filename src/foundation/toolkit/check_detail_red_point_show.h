#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qianfan {

// A red dot that goes out with the last of the dots behind it. Lighting it is up to whoever lights one of those.
class CheckDetailRedPointShow {
 public:
  explicit CheckDetailRedPointShow(Node& parentDot) : objSelfRedPoint(parentDot) {}

  void Add(Node& childDot) { listObj.push_back(&childDot); }

  void CheckRedPointActive();
  void FirstRedPointSetFalse();
  void ResetRedPoint();

  Node& objSelfRedPoint;
  std::vector<Node*> listObj;
};

}  // namespace qianfan
