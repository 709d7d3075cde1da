/*
 * Drives the guide as a chain of saved steps. ActGuid hides what the last step showed and puts up
 * the talk, the frame or the caption of the saved one; IncreaseStep saves the next number and
 * comes back to ActGuid. Talks and frames advance by their own button, while a captioned panel
 * needs a call of IncreaseStep from outside. The end marks the guide as done and gives back the
 * store buttons, which Begin had switched off.
 */
#include "idle/on_hook_guid.h"

#include "core/title/game_strart_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

int SavedGuideStep() { return static_cast<int>(Profile().m_OnHookGuidStep); }

}  // namespace

bool OnHookGuid::IsRunning() { return Idle().tag_showGuid && !Idle().tag_testIgnoreGuid; }

std::string OnHookGuid::GetStepTx(int step) {
  return Tr("tx_code_OnHookGuidStep" + ToText(step == 0 ? SavedGuideStep() : step));
}

int OnHookGuid::GetStepCount() { return static_cast<int>(OnHookGuidStep::Step16) + 1; }

bool OnHookGuid::IfLocalGuidStepBigger() { return SavedGuideStep() < GetStepCount(); }

void OnHookGuid::Begin() {
  SetStoreButtonsEnabled(false);
  ActGuid();
}

void OnHookGuid::IncreaseStep() {
  // Saved before the step is shown, so a restart resumes at the new one.
  Profile().m_OnHookGuidStep = static_cast<OnHookGuidStep>(SavedGuideStep() + 1);
  SaveProfile();
  ActGuid();
}

void OnHookGuid::ActGuid() {
  using enum OnHookGuidStep;
  OnHookController& idle = Idle();
  HideAll();
  switch (Profile().m_OnHookGuidStep) {
    case None:
      return;
    case Step1:
    case Step5:
    case Step6:
    case Step11:
    case Step13:
      return ShowTalk(GetStepTx());
    case Step2:
      // The item steps need built views: at least one here, and two by Step12.
      return UseStep(idle.listItems[0].btnUnlock, "mask_OnHook_1");
    case Step3:
      return UseStep(idle.listItems[0].listObjManager[0], "mask_OnHook_2");
    case Step4:
      return CaptionManagerPanel();
    case Step7:
    case Step8:
    case Step9:
    case Step10:
      // Four steps share this button, so it is pressed four times before the guide reaches Step11.
      return UseStep(idle.listItems[0].btnUpgrade, "mask_OnHook_3");
    case Step12:
      return UseStep(idle.listItems[1].btnUnlock, "mask_OnHook_4");
    case Step14:
      return UseStep(idle.btnMulTime, "mask_OnHook_5");
    case Step15:
      idle.m_OnHookMulTime.Show();  // a restart has closed it
      return ShowCaption();
    default:
      // Step16 and whatever lies beyond it end the guide.
      return Finish();
  }
}

void OnHookGuid::ShowTalk(const std::string& words) {
  txTalk.SetText(words);
  btnTalk.Show();
  mask.Show();
}

void OnHookGuid::CloseTalk() {
  btnTalk.Hide();
  IncreaseStep();
}

void OnHookGuid::UseStep(ui::Button& target, const char* maskName) {
  txFrame.SetText(GetStepTx());
  btnFrame.SetLook(maskName);
  // The real button acts first, then the guide moves on. The target is held by reference, so its
  // view must not be rebuilt while it is framed.
  btnFrame.SetAction([this, &target] {
    target.Invoke();
    IncreaseStep();
  });
  btnFrame.Show();
  mask.Show();
}

void OnHookGuid::ShowCaption() {
  txCaption.SetText(GetStepTx());
  caption.Show();
}

// The panel cannot be closed in this step, so it must be open, and there must be something to do in it.
void OnHookGuid::CaptionManagerPanel() {
  OnHookManagerSelect& panel = Idle().m_OnHookManagerSelect;
  OnHookItem& item = Idle().listItems[0];
  // On resuming, the manager may already be hired; the step is then skipped.
  if (item.saveData->tag_hasManager) {
    panel.Hide();
    return IncreaseStep();
  }
  panel.ShowTable(0, item);
  panel.close_Btn.SetInteractable(false);
  ShowCaption();
}

void OnHookGuid::Finish() {
  Profile().tag_onHookGuid = true;
  Idle().tag_showGuid = false;
  SetStoreButtonsEnabled(true);
  SaveProfile();
}

void OnHookGuid::HideAll() {
  for (Node* part : std::initializer_list<Node*>{&mask, &btnTalk, &btnFrame, &caption}) part->Hide();
}

void OnHookGuid::SetStoreButtonsEnabled(bool enabled) {
  const Node& menu = Registry().m_GameStrartController->menu;
  for (const char* name : {"btnStoreTalent", "btnStoreDiamond", "btnWatchADGetTalent"}) {
    if (auto* button = dynamic_cast<ui::Button*>(menu.Find(name))) button->SetInteractable(enabled);
  }
}

}  // namespace qianfan
