#pragma once

#include "foundation/toolkit/science_tree_tabs.h"

// The five tabs of the talent panel, and when each may be entered or left.
namespace qianfan {

// The tabs that are open from the start keep the gate to the others.
class Tab_ScienceTree : public ScienceTreeTabButtonBase {
 public:
  using ScienceTreeTabButtonBase::ScienceTreeTabButtonBase;
  bool HideCondition(ScienceTreeTabButtonBase& targetTab) override;
};
using Tab_Summary = Tab_ScienceTree;

using Tab_Influence = ScienceTreeTabButtonBase;

class Tab_GoodsSelect : public ScienceTreeTabButtonBase {
 public:
  using ScienceTreeTabButtonBase::ScienceTreeTabButtonBase;
  bool HideCondition(ScienceTreeTabButtonBase& targetTab) override;
};

class Tab_Heirloom : public ScienceTreeTabButtonBase {
 public:
  using ScienceTreeTabButtonBase::ScienceTreeTabButtonBase;
  bool ShowCondition(ScienceTreeTabButtonBase& targetTab) override;
};

}  // namespace qianfan
