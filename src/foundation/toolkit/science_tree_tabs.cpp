/*
 * Switches tabs after asking both sides: the current tab whether it may hide, then the pressed one
 * whether it may show, each being given the pressed tab. Pages stay as they are until both agree;
 * then the new page shows first, and `Choose` hides the others through `HideContent`.
 */
#include "foundation/toolkit/science_tree_tabs.h"

#include <utility>

#include "core/sound/game_sound_controller.h"

namespace qianfan {

ScienceTreeTabButtonBase::ScienceTreeTabButtonBase(ScienceTreeTabBtnController* controller, std::string name,
                                                   Node& page)
    : TabButton(controller, std::move(name), page, [this] { m_TabBtnAndContentController->ShowCurTab(*this); }),
      m_TabBtnAndContentController(controller) {
  controller->SignOn(*this);
}

void ScienceTreeTabButtonBase::ShowContent(bool selfSprite) {
  objRelationCont.Show();
  SetHighlighted(true, selfSprite);
}

void ScienceTreeTabButtonBase::HideContent(bool selfSprite) {
  objRelationCont.Hide();
  SetHighlighted(false, selfSprite);
}

void ScienceTreeTabBtnController::ShowFirstBtn() {
  if (btns.empty()) return;
  btns.front()->ShowContent(false);
  Choose(*btns.front());
}

void ScienceTreeTabBtnController::ShowCurTab(ScienceTreeTabButtonBase& tab) {
  Sound().PlayOnClickButtonSound();
  // Signing on in the constructor has set `curTab`, so a press finds a current tab here.
  if (!curTab->HideCondition(tab) || !tab.ShowCondition(tab)) return;
  tab.ShowContent(false);
  Choose(tab);
}

}  // namespace qianfan
