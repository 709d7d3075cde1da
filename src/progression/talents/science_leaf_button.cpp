/*
 * Draws a talent's button from its data. The branch on it reflects the next leaf's level, so when
 * a leaf is learnt the button before it has to be redrawn too; a chain's last leaf hides its
 * branch.
 */
#include "progression/talents/science_leaf_button.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "foundation/effects/icon_gather_controller.h"
#include "progression/talents/science_tree_son_data.h"

namespace qianfan {

void ScienceLeafButton::Draw(const ScienceTreeSonData& leaf) {
  SetLook(leaf.locked() ? "locked" : "");
  imgIcon.SetSprite(Registry().m_IconGatherController->pictures[leaf.highIconPath]);
  imgIcon.SetGrey(leaf.curLevel == 0);
  txSkillName.SetText(leaf.name);
  txLevel.SetText(leaf.curLevel == ScienceTreeSonData::kLevels ? "Max" : ToText(leaf.curLevel));
  imgBg.SetActive(leaf.nextLeaf != nullptr);
  imgBg.SetSelected(leaf.nextLeaf && leaf.nextLeaf->curLevel > 0);
}

}  // namespace qianfan
