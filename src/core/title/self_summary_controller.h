/*
 * A popup with the player's name, lifetime totals and ranked badge. The owner supplies the action
 * of the rename button, so this class need not know the dialog behind it.
 */
#pragma once

#include <utility>

#include "core/hints/popup.h"
#include "online/ranked/grade_badge.h"

namespace qianfan {

// What all lives so far add up to.
class SelfSummaryController : public Popup {
 public:
  SelfSummaryController(Node* parent, ui::Action rename)
      : Popup(parent, "SummaryDialog"), btnRename(this, "btnRename", Click(std::move(rename))) {}

  void ReshowName();

 private:
  void OnActivate() override;
  // The break goes before a line, so the text neither starts nor ends with an empty one.
  void TextAddContent(const std::string& line) { tx.Append(tx.text().empty() ? line : "\n" + line); }

  ui::Text txName{this, "txName"};
  ui::Text tx{this, "tx"};
  GradeBadge qualiyingLvBg{this};
  ui::Button btnRename;
};

}  // namespace qianfan
