#pragma once

#include <string>

#include "foundation/toolkit/tab_button.h"

// Tabs that change only when both the old and the new one agree.
namespace qianfan {

class ScienceTreeTabBtnController;

class ScienceTreeTabButtonBase : public TabButton {
 public:
  ScienceTreeTabButtonBase(ScienceTreeTabBtnController* controller, std::string name, Node& page);

  virtual void ShowContent(bool selfSprite);
  virtual void HideContent(bool selfSprite);
  virtual bool ShowCondition(ScienceTreeTabButtonBase& /*targetTab*/) { return true; }
  virtual bool HideCondition(ScienceTreeTabButtonBase& /*targetTab*/) { return true; }

  ScienceTreeTabBtnController* const m_TabBtnAndContentController;
};

class ScienceTreeTabBtnController : public TabBar<ScienceTreeTabButtonBase> {
 public:
  using TabBar::TabBar;

  // Asks no condition, and is silent.
  void ShowFirstBtn();
  // What a press on the tab does. It clicks even when the change is refused.
  void ShowCurTab(ScienceTreeTabButtonBase& tab);
};

}  // namespace qianfan
