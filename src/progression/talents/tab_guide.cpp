#include "progression/talents/tab_guide.h"

#include <utility>

namespace qianfan {

TabGuide::TabGuide(Node* parent, std::string name) : Dialog(parent, std::move(name)) { SetView("TabGuide"); }

void TabGuide::ActGuid() {
  SetActive(curStep == GuidStep::Step1 || curStep == GuidStep::Step2);
  if (curStep == GuidStep::Step1) UseStep(btnStep_RD, Step1());
  if (curStep == GuidStep::Step2) UseStep(btnStep_LU, Step2());
}

void TabGuide::UseStep(ui::Button& frame, const ui::Button* target) {
  if (!target) return IncreaseStep();
  txMainWord.SetText(GetStepTx(static_cast<int>(curStep)));
  frame.SetAction([this, target] {
    target->Invoke();
    IncreaseStep();
  });
  frame.Show();
}

void TabGuide::IncreaseStep() {
  curStep = static_cast<GuidStep>(static_cast<int>(curStep) + 1);
  btnStep_RD.Hide();
  btnStep_LU.Hide();
  ActGuid();
}

void TabGuide::ShowTalk(const std::string& words) {
  txMainWord.SetText(words);
  objTalk.Show();
}

void TabGuide::CloseTalk() {
  objTalk.Hide();
  IncreaseStep();
}

}  // namespace qianfan
