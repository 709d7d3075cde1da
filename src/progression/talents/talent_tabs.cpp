#include "progression/talents/talent_tabs.h"

#include "progression/talents/science_tree_controller.h"

namespace qianfan {

bool Tab_ScienceTree::HideCondition(ScienceTreeTabButtonBase& targetTab) {
  ScienceTreeController& panel = TalentPanel();
  if (&targetTab == &panel.InfluenceTab || &targetTab == &panel.InfluenceMarkTab) return panel.ShowFamilyInfluence();
  return &targetTab != &panel.HeirloomTab || panel.ShowHeirloom();
}

bool Tab_GoodsSelect::HideCondition(ScienceTreeTabButtonBase& /*targetTab*/) {
  return TalentPanel().m_GoodsSelect.Close();
}

bool Tab_Heirloom::ShowCondition(ScienceTreeTabButtonBase& /*targetTab*/) { return TalentPanel().ShowHeirloom(); }

}  // namespace qianfan
