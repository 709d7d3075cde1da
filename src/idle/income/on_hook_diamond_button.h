#pragma once

#include <functional>

#include "core/hints/popup.h"

namespace qianfan {

// Buys with diamonds what an ad would give, after asking once more.
class OnHookDiamondButton : public ui::Button {
 public:
  // The question's text takes the number of diamonds. `mayAsk`, when given, comes first: it tells the player why not
  // and returns false when there is nothing to buy now.
  OnHookDiamondButton(Node* panel, const char* questionKey, ui::Action onYes, std::function<bool()> mayAsk = {});

 private:
  ConfirmDialog objDiamondAsk{this, "objDiamondAsk"};
};

}  // namespace qianfan
