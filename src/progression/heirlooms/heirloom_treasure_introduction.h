#pragma once

#include "engine/scene/widgets.h"
#include "foundation/profile/heirloom_records.h"

namespace qianfan {

// All about one heirloom: its story, its skill, its stars and the sums of its properties.
class HeirloomTreasureIntroduction : public Node {
 public:
  explicit HeirloomTreasureIntroduction(Node* parent);

  void ShowMsg(const HeirloomTreasureData& data);
  void HideUI() { Hide(); }

 private:
  void SetLv(const HeirloomTreasureData& data);

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
  ui::Text txIntroduction{this, "txIntroduction"};
  ui::Text txSkill{this, "txSkill"};
  ui::List<ui::Image> stars{this, "stars"};
  ui::Text txProperty{this, "txProperty"};
};

}  // namespace qianfan
