/*
 * Declares the row of one research project: a button with a progress bar and a folded
 * introduction. The row holds only references to its controller and its project, and reports
 * clicks to the controller instead of acting on them itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "company/research/research_data.h"
#include "core/hints/popup.h"

namespace qianfan {

class BBC_ResearchController;

// A project's row, which unfolds into its introduction.
class BBC_Research : public ui::Button {
 public:
  BBC_Research(Node* parent, BBC_ResearchController& controller, const Research_Data& data);

  // The local date of a time in seconds since 1970.
  static std::string GetDateTime(std::int64_t timeStamp);

  void UpdateUI(const ProgressMsg& progress);
  void CloseMyIntroduce() { obj_introduce.Hide(); }
  const Research_Data& GetData() const { return m_ResearchData; }

 private:
  void SwitchShowState();
  void DoResearch();

  BBC_ResearchController& m_controller;
  // Not a copy, so the record must outlive the row and stay at its address.
  const Research_Data& m_ResearchData;

  ui::Image spBtnBG{this, "spBtnBG"};
  ui::Text name_Text{this, "name_Text"};
  ui::Text txProgress{this, "txProgress"};
  ui::Progress imgProgress{this, "imgProgress"};
  // Starts folded. It has to be declared before the widgets below, which take its address as their
  // parent.
  Node obj_introduce{this, "obj_introduce", kHidden};
  ui::Text cost_Text{&obj_introduce, "cost_Text"};
  ui::Text people_researchCount_Text{&obj_introduce, "people_researchCount_Text"};
  ui::Text totalMoney_Text{&obj_introduce, "totalMoney_Text"};
  ui::Text describe_Text{&obj_introduce, "describe_Text"};
  // Groups the researcher and the date, so UpdateUI can fill both at any time and show them only
  // once progress reaches 100.
  Node completion{&obj_introduce, "completion"};
  ui::Text researcherName_Text{&completion, "researcherName_Text"};
  ui::Text researchData_Text{&completion, "researchData_Text"};
  ui::Button research_Btn{&obj_introduce, "research_Btn", Click([this] { DoResearch(); })};
};

}  // namespace qianfan
