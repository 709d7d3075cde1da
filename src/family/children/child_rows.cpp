/*
 * Shows each child as a clickable head and a panel with its traits, properties and money. The
 * panel also settles the step of upbringing: it reads the wish from the scrollbar, caps it by what
 * the player's wealth allows for all children together, and writes the result back to both child
 * and bar. The child itself calls for this every year, and has the bar hidden when it leaves home.
 */
#include "family/children/child_rows.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/children/child_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

int RichestStep() { return static_cast<int>(Registry().GrowUp_Data.size()) - 1; }

// In whole ten thousands.
std::string GetMontyWord(Money amount) {
  // Whole division drops the rest, so 25,000 shows as 2.
  const Money tenThousands = amount / 10'000;
  return ToText(static_cast<float>(tenThousands)) + Tr("tx_code_unitW");
}

}  // namespace

ChildItem_Pre::ChildItem_Pre(Node* parent, Child& shownChild, ChildController& controller)
    : Button(parent, "ChildItem_Pre", [&controller, &shownChild] { controller.ShowOnlyOneMsg(shownChild); }),
      child(shownChild) {
  SetMsg();
}

void ChildItem_Pre::SetMsg() {
  imgPortrait.SetSprite(child.portrait());
  name_text.SetText(child.name);
  age.SetText(ToText(child.age) + Tr("tx_code_sui"));
  sex.SetText(child.sex);
}

ChildMsgItem_Pre::ChildMsgItem_Pre(Node* parent, Child& shownChild, ChildController& controller)
    : Node(parent, "ChildMsgItem_Pre", kHidden),
      btn_investment(
          this, "btn_investment", [this] { m_ChildController.m_SelectOpenCompany.ShowSelectTabel(child); }, kHidden),
      child(shownChild),
      m_ChildController(controller) {
  for (const CharacterData& trait : child.characters) txCharacters.Add("txCharacter").SetText(trait.name);
  scb.SetRange(0, RichestStep());
  SetGrowUpState(0);
  RefreshMsg();
}

void ChildMsgItem_Pre::RefreshMsg() {
  for (std::size_t i = 0; i < txCharacters.size(); ++i) {
    txCharacters[i].SetLook(child.characters[i].tag_enable ? "" : "masked");
  }
  properties.SetValues({child.properties.begin(), child.properties.end()});
  txEduBg.SetText(child.atUniversity() ? child.GetDegreeName() : "");
  summary.SetText(child.summary);
  asset.SetText(Tr("tx_code_childtotalMoney") + N0(child.asset));
  annualSalary.SetText(Tr("tx_code_childIncome") + N0(child.annualSalary));
}

void ChildMsgItem_Pre::HideScrollbar() {
  objGrowUp.Hide();
  objAsset.Show();
  annualSalary.SetActive(child.growUpMode == ChildGrowUpMode::Work);
}

void ChildMsgItem_Pre::UpdateGrowUpMoney() {
  // The bar runs against the steps, with 0 for the richest. If that is step 4, a bar at 1 asks for
  // step 3; when wealth allows only 2, the child gets 2 and the bar moves to 3.
  const int step = std::min(RichestStep() - static_cast<int>(scb.value()), HighestAffordableStep());
  if (step != child.growUpState) Sound().PlayGrowUpSound();
  SetGrowUpState(step);
}

void ChildMsgItem_Pre::BecomePoorestGrowUp() {
  // This end of the bar stands for step 0, which is granted whatever the wealth.
  scb.SetValue(scb.maximum());
  UpdateGrowUpMoney();
}

// By wealth, not by cash.
int ChildMsgItem_Pre::HighestAffordableStep() const {
  const Money wealth = ThePlayer().GetTotalMoney();
  // Step 0 is not tested, so even a player without money gets a result. The climb stops at the
  // first step too dear, which relies on costs that rise with the steps.
  int step = 0;
  while (step < RichestStep() && wealth >= GetJudgeCost(step + 1)) ++step;
  return step;
}

// What all children would cost a year, were this one on that step.
Money ChildMsgItem_Pre::GetJudgeCost(int step) const {
  return SatAdd(Registry().GrowUp_Data[step].cost, m_ChildController.GetAllOtherChildrenGrowUpCost(&child));
}

void ChildMsgItem_Pre::SetGrowUpState(int step) {
  // This goes first, since the name and cost below are looked up through it.
  child.growUpState = step;
  scb.SetValue(RichestStep() - step);
  txGrowUpName.SetText(child.curGrowUpData().name);
  txGrowUpMoney.SetText(GetMontyWord(child.CurCost()));
}

}  // namespace qianfan
