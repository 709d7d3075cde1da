/*
 * Switches the red dots of the bag's tabs. Marking a tab lights its dot and the bag's; opening it
 * puts its own out and has the bar check the bag's dot again.
 */
#include "economy/bag/knapsack_tab.h"

#include <utility>

namespace qianfan {

void KnapsackTabBar::HideCurTabRedPoint() {
  // The cast is unchecked: it needs a chosen tab, and only KnapsackTabs on this bar.
  static_cast<KnapsackTab*>(curTab)->objRedPoint.Hide();
  dots.CheckRedPointActive();
}

KnapsackTab::KnapsackTab(KnapsackTabBar* bar, std::string name, Node& page)
    : ScienceTreeTabButtonBase(bar, std::move(name), page), bar_(*bar) {
  bar_.dots.Add(objRedPoint);
}

void KnapsackTab::ShowContent(bool selfSprite) {
  ScienceTreeTabButtonBase::ShowContent(selfSprite);
  if (!live()) return;  // chosen behind the player's back, so nothing has been seen
  objRedPoint.Hide();
  bar_.HideCurTabRedPoint();
}

void KnapsackTab::MarkNew() {
  objRedPoint.Show();
  bar_.dots.objSelfRedPoint.Show();
}

}  // namespace qianfan
