#pragma once

#include <string>

#include "company/research/research_data.h"
#include "core/hints/popup.h"

namespace qianfan {

// Asks before an attempt at a project.
class BBC_ResearchDeal : public Popup {
 public:
  explicit BBC_ResearchDeal(Node* parent) : Popup(parent, "ResearchDealDialog") {}

  // What an attempt does to reputation and health.
  static std::string CheckProperty(const Research_Data& project);

  void Init(const Research_Data& project);

  ui::Text txItem{this, "txItem"};
  ui::Text cost_UI{this, "cost_UI"};
  ui::Text txProperty{this, "txProperty"};
  ui::Button researchButton{this, "researchButton"};
};

}  // namespace qianfan
