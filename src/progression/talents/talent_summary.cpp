#include "progression/talents/talent_summary.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/effects/icon_gather_controller.h"
#include "progression/talents/science_tree_son_data.h"

namespace qianfan {

void TalentSummary::OnActivate() {
  learnt.Clear();
  for (const ScienceTreeSonData& leaf : Registry().ScienceTree_Datas) {
    if (leaf.curLevel == 0) continue;
    Row& row = learnt.Add();
    row.imgIcon.SetSprite(Registry().m_IconGatherController->pictures[leaf.highIconPath]);
    row.txName.SetText(leaf.name);
    row.txLevel.SetText(Format("{0} / {1}", leaf.curLevel, leaf.maxLevel));
    row.txEffect.SetRichText(leaf.ExplanationWith(Colored(leaf.ValueText(leaf.curLevel), "EE6D3AFF")));
  }
}

}  // namespace qianfan
