/*
 * Shows a fired skill and moves the hint queue on once the player confirms it or closes an offer;
 * without the ShowHintText call in both handlers the queue would wait.
 */
#include "progression/heirlooms/hint_for_treasure.h"

#include "core/hints/game_hint_controller.h"
#include "foundation/language/language_controller.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {

void HintForTreasure::SetMsg(const HeirloomTreasureData& treasure) {
  imgIcon.SetSprite(HeirloomIcon(treasure));
  txTitle.SetText(treasure.skillName);
  txContent.SetRichText(Tr("tx_code_heirloomSkillAct") + treasure.skillMsg);
  Show();
}

void HintForTreasure::Confirm() {
  Hide();
  Hints().ShowHintText();
}

void SkillOffer::OnClickClose() {
  Popup::OnClickClose();
  Hints().ShowHintText();
}

}  // namespace qianfan
