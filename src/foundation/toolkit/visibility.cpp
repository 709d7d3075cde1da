/*
 * Starts a timer at each activation of the component and hides the target when the time is up.
 */
#include "foundation/toolkit/visibility.h"

#include <utility>

namespace qianfan {

AutoDisappear::AutoDisappear(Node* parent, std::string name, Node& target, float seconds)
    : Component(parent, std::move(name)), limitTime(seconds), objTarget(target) {}

void AutoDisappear::OnActivate() {
  After(limitTime, [this] { objTarget.Hide(); });
}

}  // namespace qianfan
