#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

struct QualifyingSmallLevel;

// What a ranked life adds to the game screen: its tier's ornaments and the button to the rivals.
class RankedFrame : public Node {
 public:
  explicit RankedFrame(Node* gameScreen);

  void SetQualfyingCorner(const QualifyingSmallLevel& grade);

  ui::Button btnRivals;

 private:
  ui::Image gameBg{this, "gameBg"};
  ui::Image qualifyingMsgTip{this, "qualifyingMsgTip"};
  ui::Image qualifyingCornerLeftUp{this, "qualifyingCornerLeftUp"};
  ui::Image qualifyingCornerLeftDown{this, "qualifyingCornerLeftDown"};
  ui::Image qualifyingCornerRightUp{this, "qualifyingCornerRightUp"};
  ui::Image qualifyingCornerRightDown{this, "qualifyingCornerRightDown"};
};

}  // namespace qianfan
