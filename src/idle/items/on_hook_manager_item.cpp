/*
 * Shows how many managers of one kind are free and, when tapped, puts one into the slot that the
 * panel was opened for. The profile keeps a count in use for each kind, and the free number is
 * derived from it, so a swap has to lower one count and raise another. The panel's item and slot
 * number must be set before a tap.
 */
#include "idle/items/on_hook_manager_item.h"

#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

OnHookManagerItem::OnHookManagerItem(Node* parent, OnHookManagerSelect& panel, const OnHookManagerKind& kind)
    : Button(parent, "OnHookManagerItem", [this] { Select(); }), m_OnHookManagerSelect(panel), kind_(kind) {
  imgIcon.SetSprite(kind.sprite);
  txName.SetRichText(Colored(Tr(kind.nameKey), kind.color));
  txAddition.SetText(Tr("tx_code_OnHookManagerAdditon", kind.addition));
}

int OnHookManagerItem::GetSurplus() {
  const int surplus = FreeManagers(Profile(), kind_.type);
  txSurplus.SetText(Tr("tx_code_OnHookManagerSurplus", surplus));
  objLock.SetActive(surplus == 0);
  return surplus;
}

void OnHookManagerItem::Select() {
  Sound().PlayOnHookConfirmManager();
  if (GetSurplus() == 0) return;
  OnHookManagerSelect& panel = m_OnHookManagerSelect;
  OnHookItem& item = *panel.curItem;
  OnHookItemManager& slot = item.Manager(panel.managerNum);
  panel.Hide();
  // The same kind again would change neither the counts nor the income.
  if (slot.type == kind_.type) return;

  // Needs the old type, so it runs before the slot is overwritten. An empty slot matches no kind
  // and lowers no count.
  SubManager(slot.type);
  slot = {kind_.type, kind_.addition};
  AddManager(slot.type);
  // Set before `ShowManagers`, which reads it to choose between the full bar and the time.
  item.saveData->tag_hasManager = true;
  item.ShowManagers();
  Idle().Save();

  if (!OnHookGuid::IsRunning()) return;
  panel.close_Btn.SetInteractable(true);
  Idle().m_OnHookGuid.IncreaseStep();
}

void OnHookManagerItem::AddManager(OnHookManager_Type type) {
  if (const OnHookManagerKind* kind = FindManagerKind(type)) ++(Profile().m_OnHookManagerState.*kind->inUse);
}

void OnHookManagerItem::SubManager(OnHookManager_Type type) {
  if (const OnHookManagerKind* kind = FindManagerKind(type)) --(Profile().m_OnHookManagerState.*kind->inUse);
}

}  // namespace qianfan
