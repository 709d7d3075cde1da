#pragma once

#include "foundation/toolkit/science_tree_tabs.h"

namespace qianfan {

class BBCController;

// Brings the company's button onto the screen.
class BBC_AnimationEvent : public ui::Animator {
 public:
  explicit BBC_AnimationEvent(Node* button);

  void Reveal();

 private:
  void ShowButton() { BBC_button.Show(); }
  void AnimationOver() { Hide(); }

  Node& BBC_button;
};

// The company's tab in the bottom bar. The well-off hear of it; only the rich get in.
class CompanyButton : public ScienceTreeTabButtonBase {
 public:
  CompanyButton(ScienceTreeTabBtnController* tabs, BBCController& company);

  // A step of the yearly turn.
  void CheckBBC();
  // When the news that CheckBBC queued is shown.
  void PlayShowBBCAnimation();
  // Until it is earned again, in another life.
  void Withdraw();

 private:
  bool ShowCondition(ScienceTreeTabButtonBase& /*targetTab*/) override { return ShowBBC(); }
  void ShowContent(bool selfSprite) override;
  void HideContent(bool selfSprite) override;
  bool ShowBBC();

  BBCController& company_;
  bool showBBC = false;  // the news has been queued in this life
  bool openBBC = false;  // the company has been opened in this life

  Node objRedPoint_BBC{this, "objRedPoint_BBC", kHidden};
  BBC_AnimationEvent BBC_Button_Animation{this};
};

}  // namespace qianfan
