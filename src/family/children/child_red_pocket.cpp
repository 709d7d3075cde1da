/*
 * Offers the player a fifth of a child's assets and moves the money only on acceptance.
 */
#include "family/children/child_red_pocket.h"

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/children/child.h"
#include "family/children/child_rows.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void ChildRedPocket::SetMsg(Child& child) {
  constexpr float kShare = 0.2f;
  curChild = &child;
  // Fixed on opening, so the sum in the text is the sum paid: 500,000 gives 100,000.
  pocketMoney = RoundToLong(kShare * static_cast<float>(child.asset));
  txTitle.SetText(Tr("tx_code_childRedpacket", Registry().year, child.GetSexName(), child.name, pocketMoney));
  Show();
}

void ChildRedPocket::Accept() {
  ThePlayer().Earn(pocketMoney);
  curChild->asset = SatSub(curChild->asset, pocketMoney);
  curChild->m_ChildMsgItem_Pre->RefreshMsg();
  // OnDeactivate clears curChild, so the dialog is hidden only after the last use of the child.
  Hide();
  Hints().ShowHintText();
}

void ChildRedPocket::OnClickClose() {
  Popup::OnClickClose();
  Hints().ShowHintText();
}

}  // namespace qianfan
