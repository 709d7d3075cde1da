/*
 * Makes a registered group of buttons pressable or not in one call, and publishes the controller
 * through a static pointer that its constructor sets and its destructor clears.
 */
#include "foundation/toolkit/button_controller.h"

namespace qianfan {

ButtonController::ButtonController(Node* parent) : Component(parent, "ButtonController") { _instance = this; }

ButtonController::~ButtonController() { _instance = nullptr; }

void ButtonController::OpenAllButton() {
  for (ui::Button* button : needButtons) button->SetInteractable(true);
}

void ButtonController::CloseAllButton() {
  for (ui::Button* button : needButtons) button->SetInteractable(false);
}

}  // namespace qianfan
