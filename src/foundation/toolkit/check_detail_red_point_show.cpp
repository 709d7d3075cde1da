/*
 * Hides a parent dot once no dot in its list is active. An empty list counts as none, so the
 * parent goes out then too.
 */
#include "foundation/toolkit/check_detail_red_point_show.h"

#include <algorithm>

namespace qianfan {

void CheckDetailRedPointShow::CheckRedPointActive() {
  if (std::ranges::none_of(listObj, &Node::active)) objSelfRedPoint.Hide();
}

// Does not touch the parent dot; `CheckRedPointActive` has to follow for that.
void CheckDetailRedPointShow::FirstRedPointSetFalse() {
  if (!listObj.empty()) listObj.front()->Hide();
}

void CheckDetailRedPointShow::ResetRedPoint() {
  for (Node* dot : listObj) dot->Hide();
  objSelfRedPoint.Hide();
}

}  // namespace qianfan
