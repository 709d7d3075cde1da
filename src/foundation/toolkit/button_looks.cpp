/*
 * Moves the `selected` look between buttons: within a list, along with an object that a button
 * shows or hides, or with the pointer going down and up.
 */
#include "foundation/toolkit/button_looks.h"

#include <utility>

namespace qianfan {

void ButtonListSetUIController::LeaveTheFirst() {
  if (!listBtn.empty()) SetHighLightExceptMe(*listBtn.front());
}

void ButtonListSetUIController::SetHighLightExceptMe(Node& obj) {
  for (ui::Button* button : listBtn) button->SetSelected(button == &obj);
  // Needed for an `obj` that is not listed; for a listed one the loop has already done it.
  obj.SetSelected(true);
}

// The base gets only the caller's `action`, so a press shows or hides the object only if that
// action calls for it.
ButtonClickEvent::ButtonClickEvent(Node* parent, std::string name, Node& controlled, ui::Action action)
    : Button(parent, std::move(name), std::move(action)), control_Obj(controlled) {}

void ButtonClickEvent::OnClickShow() {
  control_Obj.Show();
  SetSelected(true);
}

void ButtonClickEvent::OnClickHide() {
  control_Obj.Hide();
  SetSelected(false);
}

OnBtnClickChange::OnBtnClickChange(Node* parent, std::string name, ui::Action action)
    : Button(parent, std::move(name), std::move(action)) {
  onPointerDown.Add([this] { SetSelected(true); });
  onPointerUp.Add([this] { SetSelected(false); });
}

}  // namespace qianfan
