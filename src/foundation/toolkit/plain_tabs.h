#pragma once

#include <string>

#include "foundation/toolkit/tab_button.h"

// Tabs that change without a sound.
namespace qianfan {

class TabBtnAndContentController;

class TabButtonBase : public TabButton {
 public:
  TabButtonBase(TabBtnAndContentController* controller, std::string name, Node& page);

  // Both return false, and change nothing, when their condition refuses.
  bool ShowContent(bool selfSprite);
  bool HideContent(bool selfSprite);
  virtual bool ShowCondition() { return true; }
  virtual bool HideCondition() { return true; }

  TabBtnAndContentController* const m_TabBtnAndContentController;
};

class TabBtnAndContentController : public TabBar<TabButtonBase> {
 public:
  using TabBar::TabBar;

  void ShowFirstBtn();
  // The current tab hides before the new one is asked: if that refuses, no page is shown.
  virtual void ShowCurTab(TabButtonBase& tab);
};

}  // namespace qianfan
