#pragma once

#include "engine/base/numbers.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class Child;
class ChildController;

// The head of a child's entry in the list. It is selected while the details are open.
class ChildItem_Pre : public ui::Button {
 public:
  ChildItem_Pre(Node* parent, Child& shownChild, ChildController& controller);

  void SetMsg();

 private:
  Child& child;

  ui::Image imgPortrait{this, "imgPortrait"};
  ui::Text name_text{this, "name_text"};
  ui::Text age{this, "age"};
  ui::Text sex{this, "sex"};
};

// A child's details, with the slider that chooses its upbringing. The slider's top is the cheapest step.
class ChildMsgItem_Pre : public Node {
 public:
  ChildMsgItem_Pre(Node* parent, Child& shownChild, ChildController& controller);

  void RefreshMsg();
  // Once the child earns its own living.
  void HideScrollbar();
  // Makes the slider's step the child's, after lowering it to what the family can afford.
  void UpdateGrowUpMoney();
  void BecomePoorestGrowUp();

  ui::Button btn_investment;

 private:
  int HighestAffordableStep() const;
  Money GetJudgeCost(int step) const;
  void SetGrowUpState(int step);

  Child& child;
  ChildController& m_ChildController;

  ui::List<ui::Text> txCharacters{this, "txCharacters"};  // "masked" until the trait shows
  ui::Chart properties{this, "properties"};
  ui::Text summary{this, "summary"};
  ui::Text txEduBg{this, "txEduBg"};
  Node objGrowUp{this, "objGrowUp"};
  ui::Slider scb{&objGrowUp, "scb", [this] { UpdateGrowUpMoney(); }};
  ui::Text txGrowUpName{&objGrowUp, "txGrowUpName"};
  ui::Text txGrowUpMoney{&objGrowUp, "txGrowUpMoney"};
  Node objAsset{this, "objAsset", kHidden};
  ui::Text asset{&objAsset, "asset"};
  ui::Text annualSalary{&objAsset, "annualSalary"};
};

// A child's entry in the list.
class ChildEntry : public Node {
 public:
  ChildEntry(Node* parent, Child& child, ChildController& controller)
      : Node(parent, "ChildEntry"), head(this, child, controller), details(this, child, controller) {}

  bool open() const { return details.active(); }
  void SetOpen(bool open) {
    head.SetSelected(open);
    details.SetActive(open);
  }

  ChildItem_Pre head;
  ChildMsgItem_Pre details;
};

}  // namespace qianfan
