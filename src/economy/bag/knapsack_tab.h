#pragma once

#include <string>

#include "foundation/toolkit/check_detail_red_point_show.h"
#include "foundation/toolkit/science_tree_tabs.h"

namespace qianfan {

class KnapsackTab;

// The bag's tabs. The dot on the bag's own button stays lit for as long as one of theirs is.
class KnapsackTabBar : public ScienceTreeTabBtnController {
 public:
  KnapsackTabBar(Node* parent, Node& bagDot) : ScienceTreeTabBtnController(parent, "bagTabs"), dots(bagDot) {}

  void HideCurTabRedPoint();

  CheckDetailRedPointShow dots;

 private:
  // What is new on the open page has been seen when the bag opens, and when it closes.
  void OnActivate() override { HideCurTabRedPoint(); }
  void OnDeactivate() override { HideCurTabRedPoint(); }
};

// A tab of the bag, with a dot for what is new on its page.
class KnapsackTab : public ScienceTreeTabButtonBase {
 public:
  KnapsackTab(KnapsackTabBar* bar, std::string name, Node& page);

  void ShowContent(bool selfSprite) override;
  // Lights its dot and that of the bag.
  void MarkNew();

  Node objRedPoint{this, "objRedPoint", kHidden};

 private:
  KnapsackTabBar& bar_;
};

}  // namespace qianfan
