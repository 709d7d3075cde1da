/*
 * Switches between tabs that are looked up by type. A press plays the click sound and passes the
 * tab's type to the bar, which asks the current tab and the target, shows the target and lets
 * `Choose` hide the others. Tabs sign on while they are constructed, but the type map is filled at
 * the first showing, so it misses a tab added after that.
 */
#include "foundation/toolkit/outline_tabs.h"

#include <utility>

#include "core/sound/game_sound_controller.h"
#include "engine/base/log.h"

namespace qianfan {

TabBase_OutLine::TabBase_OutLine(TabCtrl_OutLine* ctrl, std::string name, Node& page, TabType_OutLine tabType)
    : TabButton(ctrl, std::move(name), page, [this] { OnClick(); }), type(tabType), m_ctrl(ctrl) {
  m_ctrl->SignOn(*this);
}

void TabBase_OutLine::OnClick() {
  Sound().PlayOnClickButtonSound();
  m_ctrl->ShowTargetTab(type);
}

void TabBase_OutLine::SetShown(bool shown) {
  objRelationCont.SetActive(shown);
  // The page has been switched by now; without both pictures only the look stays as it was.
  if (tag_useSelfSprite && (normalSprite.empty() || highSprite.empty())) {
    LogError("没有同时放入自身常亮和高亮图 (" + Path() + ")");
    return;
  }
  SetHighlighted(shown, tag_useSelfSprite);
}

void TabCtrl_OutLine::Init() {
  // `emplace` keeps the first tab of a type.
  for (TabBase_OutLine* tab : btns) dicTab.emplace(tab->type, tab);
}

bool TabCtrl_OutLine::Prepare() {
  if (btns.empty()) {
    LogError(name() + " 的页签控制器页签按钮List为空，请放入页签按钮");
    return false;
  }
  // The flag is set before `Init` runs, so an `Init` that calls back into the bar is not started
  // again.
  if (!std::exchange(tag_init, true)) Init();
  return true;
}

void TabCtrl_OutLine::ShowFirstTab() {
  if (!Prepare()) return;
  btns.front()->ShowContent();
  Choose(*btns.front());
}

void TabCtrl_OutLine::ShowTargetTab(TabType_OutLine type) {
  if (!Prepare() || !dicTab.contains(type)) return;
  TabBase_OutLine& target = *dicTab[type];
  if (!curTab->HideCondition(target) || !target.ShowCondition(target)) return;
  target.ShowContent();
  Choose(target);
}

}  // namespace qianfan
