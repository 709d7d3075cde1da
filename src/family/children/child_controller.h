#pragma once

#include <list>
#include <string>
#include <vector>

#include "family/children/child.h"
#include "family/children/child_red_pocket.h"
#include "family/children/child_rows.h"
#include "family/children/select_open_company.h"
#include "family/children/set_child_name.h"
#include "family/children/study_or_work.h"

namespace qianfan {

// The life's children, their page of the bag, and the dialogs about them, which open over any page.
class ChildController : public Node {
 public:
  ChildController(Node* parent, Node& page) : Node(parent, "ChildController"), page_(page) {}

  // Steps of the yearly turn.
  void CheckPregnancy();
  void NextYear();
  bool CanGrowUpAllChildren() const;
  // Puts every child on the cheapest upbringing, and says why.
  void BecomePoorestGrowUp(const std::string& text);
  Money GetHighestChildAsset() const;

  bool AtChildLimit() const;
  // Of all children when `child` is null.
  Money GetAllOtherChildrenGrowUpCost(const Child* child) const;

  // Gives the newborns their rows, above the older ones.
  void SetUI();
  void ShowRedPoints();
  void ShowOnlyOneMsg(const Child& child);
  // Turns to the newest child, and the first time explains the page.
  void ShowChildTab();
  // At the end of a life.
  void ResetData();

  std::list<Child> allChilds;  // in the order of birth

  SetChildName m_SetChildName{this};
  StudyOrWork studyOrWork{this};
  SelectOpenCompany m_SelectOpenCompany{this};
  ChildRedPocket m_ChildRedPocket{this};

 private:
  void ShowChildExplain();
  void CloseChildGuid();

  Node& page_;
  ui::List<ChildEntry> tfContent{&page_, "tfChildContent"};
  Node objNoChild{&page_, "objNoChild"};
  ui::Button btnExplain{&page_, "btnChildExplain", Click([this] { ShowChildExplain(); })};
  MessagePanel objExplain{this, "ChildExplain", "rules"};

  Dialog objChildGuid{this, "ChildGuide"};
  ui::Animator aniGuid{&objChildGuid, "aniGuid"};
  ui::Button btnCloseGuid{&objChildGuid, "btnOk", Click([this] { CloseChildGuid(); })};
};

}  // namespace qianfan
