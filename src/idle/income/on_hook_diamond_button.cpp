/*
 * Shows the fixed diamond price and, on a click, lets the optional check stop the purchase before
 * the dialog asks. Nothing is charged here: spending the diamonds is left to onYes.
 */
#include "idle/income/on_hook_diamond_button.h"

#include "foundation/language/language_controller.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

OnHookDiamondButton::OnHookDiamondButton(Node* panel, const char* questionKey, ui::Action onYes,
                                         std::function<bool()> mayAsk)
    : Button(panel, "btnDiamond") {
  SetLabel(ToText(OnHookController::kDiamondCost));
  SetAction(Click([this, questionKey, onYes = std::move(onYes), mayAsk = std::move(mayAsk)] {
    if (mayAsk && !mayAsk()) return;
    objDiamondAsk.Ask(Tr(questionKey, OnHookController::kDiamondCost), onYes);
  }));
}

}  // namespace qianfan
