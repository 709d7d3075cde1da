/*
 * Switches pages in two steps: the current tab hides if its condition allows, then the new one
 * shows if its own does. `Choose` runs only when both agreed, so a refused press leaves `curTab`
 * as it was.
 */
#include "foundation/toolkit/plain_tabs.h"

#include <utility>

namespace qianfan {

TabButtonBase::TabButtonBase(TabBtnAndContentController* controller, std::string name, Node& page)
    : TabButton(controller, std::move(name), page, [this] { m_TabBtnAndContentController->ShowCurTab(*this); }),
      m_TabBtnAndContentController(controller) {
  controller->SignOn(*this);
}

bool TabButtonBase::ShowContent(bool selfSprite) {
  if (!ShowCondition()) return false;
  objRelationCont.Show();
  SetHighlighted(true, selfSprite);
  return true;
}

bool TabButtonBase::HideContent(bool selfSprite) {
  if (!HideCondition()) return false;
  objRelationCont.Hide();
  SetHighlighted(false, selfSprite);
  return true;
}

void TabBtnAndContentController::ShowFirstBtn() {
  if (btns.empty()) return;
  btns.front()->ShowContent(false);
  Choose(*btns.front());
}

void TabBtnAndContentController::ShowCurTab(TabButtonBase& tab) {
  // The old tab's `HideCondition` is asked twice in a change: here, and again when `Choose` hides
  // the others.
  if (curTab->HideContent(false) && tab.ShowContent(false)) Choose(tab);
}

}  // namespace qianfan
