#pragma once

#include <string>

#include "core/hints/popup.h"

namespace qianfan {

// The idle mode's guide. Each step talks, frames the one button to press, or captions a panel. The step is saved, so
// that the guide resumes where it stopped.
class OnHookGuid : public Node {
 public:
  explicit OnHookGuid(Node* screen) : Node(screen, "OnHookGuid") {}

  // Starts at the saved step.
  void Begin();
  void IncreaseStep();
  // For the panels in which a step is done: whether they are to move the guide on.
  static bool IsRunning();

  // Of the saved step, when `step` is 0.
  static std::string GetStepTx(int step = 0);
  static int GetStepCount();
  static bool IfLocalGuidStepBigger();

 private:
  void ActGuid();
  void ShowTalk(const std::string& words);
  void CloseTalk();
  void UseStep(ui::Button& target, const char* maskName);
  void ShowCaption();
  void CaptionManagerPanel();
  void Finish();
  void HideAll();
  static void SetStoreButtonsEnabled(bool enabled);

  Dialog mask{this, "IdleGuide"};
  ui::Button btnTalk{&mask, "btnTalk", Click([this] { CloseTalk(); }), kHidden};
  ui::Text txTalk{&btnTalk, "txTalk"};
  // Its look tells the window which button it lies over.
  ui::Button btnFrame{&mask, "btnFrame", {}, kHidden};
  ui::Text txFrame{&btnFrame, "txFrame"};
  Overlay caption{this, "IdleGuideCaption"};
  ui::Text txCaption{&caption, "txCaption"};
};

}  // namespace qianfan
