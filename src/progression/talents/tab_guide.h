#pragma once

#include <string>

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan {

enum class GuidStep { None, Step1, Step2, Step3 };

// Introduces a tab that has just been unlocked: it frames the tab's button, then a button on its page, and a press on
// the frame does what that button does. TabGuide.qml places the frames by the guide's name.
class TabGuide : public Dialog {
 public:
  void ActGuid();
  void IncreaseStep();
  // A speech bubble, whose button goes on to the next step.
  void ShowTalk(const std::string& words);
  void CloseTalk();

  GuidStep curStep = GuidStep::Step1;

 protected:
  TabGuide(Node* parent, std::string name);

  // The buttons to frame. A step without one is passed over.
  virtual const ui::Button* Step1() const = 0;
  virtual const ui::Button* Step2() const = 0;
  virtual std::string GetStepTx(int step) const = 0;

 private:
  void UseStep(ui::Button& frame, const ui::Button* target);

  ui::Text txMainWord{this, "txMainWord"};
  ui::Button btnStep_RD{this, "btnStep_RD", {}, kHidden};
  ui::Button btnStep_LU{this, "btnStep_LU", {}, kHidden};
  ui::Button objTalk{this, "objTalk", [this] { CloseTalk(); }, kHidden};
};

}  // namespace qianfan
