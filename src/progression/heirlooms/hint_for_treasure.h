#pragma once

#include "core/hints/popup.h"
#include "foundation/profile/heirloom_records.h"

namespace qianfan {

// Tells the player that the heirloom's skill has fired.
class HintForTreasure : public Dialog {
 public:
  explicit HintForTreasure(Node* parent) : Dialog(parent, "HeirloomSkillDialog", Layer::kHint) {}

  void SetMsg(const HeirloomTreasureData& treasure);

 private:
  void Confirm();

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txTitle{this, "txTitle"};
  ui::Text txContent{this, "txContent"};
  ui::Button btnOk{this, "btnOk", Click([this] { Confirm(); })};
};

// An offer that comes out of the hint queue. Turning it down lets the queue go on.
class SkillOffer : public Popup {
 public:
  SkillOffer(Node* parent, std::string name) : Popup(parent, std::move(name), Layer::kHint) {}

  void OnClickClose() override;
};

}  // namespace qianfan
