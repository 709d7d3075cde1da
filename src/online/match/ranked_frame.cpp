/*
 * Dresses the game screen for a ranked life. The background is fixed at construction, while the
 * tier's pictures come with SetQualfyingCorner, and the button opens the match panel.
 */
#include "online/match/ranked_frame.h"

#include "online/match/qualifying_msg_controller.h"
#include "online/ranked/grade_badge.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {

RankedFrame::RankedFrame(Node* gameScreen)
    : Node(gameScreen, "RankedFrame", kHidden),
      btnRivals(this, "btnRivals", [] { Ranked().m_QualifyingMsgController.ShowMsg(); }) {
  gameBg.SetSprite("qualifying_background");
}

// The pictures belong to the tier, so grades under the same fatherLevel look alike here.
void RankedFrame::SetQualfyingCorner(const QualifyingSmallLevel& grade) {
  const QualifyingBigLevel& tier = *grade.fatherLevel;
  qualifyingMsgTip.SetSprite(RankedPicture(tier.msgTitleTableName));
  qualifyingCornerLeftUp.SetSprite(RankedPicture(tier.bgNameLU));
  qualifyingCornerLeftDown.SetSprite(RankedPicture(tier.bgNameLD));
  qualifyingCornerRightUp.SetSprite(RankedPicture(tier.bgNameRU));
  qualifyingCornerRightDown.SetSprite(RankedPicture(tier.bgNameRD));
}

}  // namespace qianfan
