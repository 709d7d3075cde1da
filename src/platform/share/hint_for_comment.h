#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Asks the player for a review in the store.
class HintForComment : public Dialog {
 public:
  explicit HintForComment(Node* parent) : Dialog(parent, "ReviewDialog") {}

 private:
  void OK();
  void Cancel();

  ui::Button btnReview{this, "btnReview", Click([this] { OK(); })};
  ui::Button close_Btn{this, "close_Btn", Click([this] { Cancel(); })};
};

}  // namespace qianfan
