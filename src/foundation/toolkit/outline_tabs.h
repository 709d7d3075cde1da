#pragma once

#include <map>
#include <string>

#include "foundation/toolkit/tab_button.h"

// Tabs that are addressed by their type.
namespace qianfan {

enum class TabType_OutLine { None = 0, CareRoll = 1, Diamond = 2, Talent = 3, HeirloomTreasure = 4 };

class TabCtrl_OutLine;

class TabBase_OutLine : public TabButton {
 public:
  TabBase_OutLine(TabCtrl_OutLine* ctrl, std::string name, Node& page, TabType_OutLine tabType);

  virtual void ShowContent() { SetShown(true); }
  virtual void HideContent(bool /*selfSprite*/) { SetShown(false); }
  virtual bool ShowCondition(TabBase_OutLine& /*targetTab*/) { return true; }
  virtual bool HideCondition(TabBase_OutLine& /*targetTab*/) { return true; }

  const TabType_OutLine type;
  TabCtrl_OutLine* const m_ctrl;
  bool tag_useSelfSprite = false;

 private:
  void OnClick();
  void SetShown(bool shown);
};

class TabCtrl_OutLine : public TabBar<TabBase_OutLine> {
 public:
  using TabBar::TabBar;

  // Asks no condition.
  void ShowFirstTab();
  // Changes nothing when the current tab refuses to hide, the target refuses to show, or no tab has that type.
  void ShowTargetTab(TabType_OutLine type);

  std::map<TabType_OutLine, TabBase_OutLine*> dicTab;

 protected:
  // Runs once, before the first tab is shown.
  virtual void Init();

 private:
  bool Prepare();

  bool tag_init = false;
};

}  // namespace qianfan
