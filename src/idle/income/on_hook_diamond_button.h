#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Buys with diamonds what an ad would give, after asking once more.
class OnHookDiamondButton : public ui::Button {
 public:
  // The question's text takes the number of diamonds.
  OnHookDiamondButton(Node* panel, const char* questionKey, ui::Action onYes);

 private:
  ConfirmDialog objDiamondAsk{this, "objDiamondAsk"};
};

}  // namespace qianfan
