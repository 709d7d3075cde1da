/*
 * Supplies a two-step guide with its targets and texts: first the tab's button, then the first
 * button on the board.
 */
#pragma once

#include "foundation/language/language_controller.h"
#include "progression/talents/family_influence_controller.h"
#include "progression/talents/tab_guide.h"

namespace qianfan {

// Shows the way to the family influence board, and to its first item.
class FamilyInfluenceGuid : public TabGuide {
 public:
  FamilyInfluenceGuid(Node* parent, const ui::Button& tab, const FamilyInfluenceController& board)
      : TabGuide(parent, "FamilyInfluenceGuid"), btn_familyInfluence(tab), board_(board) {}

 private:
  const ui::Button* Step1() const override { return &btn_familyInfluence; }
  // This is null until the board has been activated for the first time, because its cells are
  // created then.
  const ui::Button* Step2() const override { return board_.FirstButton(); }
  // The step number completes the text key: step 1 reads tx_code_FamilyInfluenceGuidStep1.
  std::string GetStepTx(int step) const override { return Tr("tx_code_FamilyInfluenceGuidStep" + ToText(step)); }

  // Both are borrowed, so the tab button and the board must outlive the guide.
  const ui::Button& btn_familyInfluence;
  const FamilyInfluenceController& board_;
};

}  // namespace qianfan
