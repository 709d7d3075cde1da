#pragma once

#include "engine/base/format.h"
#include "engine/scene/widgets.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

// The talent points and diamonds in the header of a screen that spends them.
class Purse : public Component {
 public:
  explicit Purse(Node* parent) : Component(parent, "purse") {}

 private:
  void OnActivate() override { Draw(); }
  void OnFrame(float /*seconds*/) override { Draw(); }
  void Draw() {
    txPoint.SetText(ToText(Profile().sciencePoint));
    txDiamond.SetText(ToText(Profile().diamond));
  }

  ui::Text txPoint{this, "txPoint"};
  ui::Text txDiamond{this, "txDiamond"};
};

}  // namespace qianfan
