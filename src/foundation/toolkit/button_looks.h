#pragma once

#include <string>
#include <vector>

#include "engine/scene/widgets.h"

// Highlights of buttons. All of them are `selected`; how that looks is the theme's affair.
namespace qianfan {

// Buttons of which one is highlighted.
class ButtonListSetUIController {
 public:
  void Add(ui::Button& button) { listBtn.push_back(&button); }
  void LeaveTheFirst();
  // Highlights `obj`, listed or not, and no other button.
  void SetHighLightExceptMe(Node& obj);

  std::vector<ui::Button*> listBtn;
};

// Highlighted while it shows its object.
class ButtonClickEvent : public ui::Button {
 public:
  ButtonClickEvent(Node* parent, std::string name, Node& controlled, ui::Action action = {});

  void OnClickShow();
  void OnClickHide();

 private:
  Node& control_Obj;
};

// Highlighted while the pointer is down on it.
class OnBtnClickChange : public ui::Button {
 public:
  OnBtnClickChange(Node* parent, std::string name, ui::Action action = {});
};

// A button in the shape of its picture: presses on the clear pixels fall through.
class FitButton : public ui::Button {
 public:
  using Button::Button;

  static constexpr float kAlphaThreshold = 0.1f;
  bool PressOnPixel(float alpha) { return alpha >= kAlphaThreshold && Press(); }
};

}  // namespace qianfan
