#pragma once

#include <string>
#include <utility>

#include "core/sound/game_sound_controller.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// A surface with a close button, which Esc presses too.
template <class Base>
class Closable : public Base {
 public:
  using Base::Base;

  virtual void OnClickClose() {
    Sound().PlayOnClickButtonCloseSound();
    this->Hide();
  }

  ui::Button close_Btn{this, "close_Btn", [this] { OnClickClose(); }};
};

using Popup = Closable<Dialog>;  // drawn with GameDialog
using Page = Closable<Screen>;   // drawn with GamePage

// For a button whose handler makes no sound of its own: `ui::Button btn{this, "btn", Click([this] { ... })};`
inline ui::Action Click(ui::Action action) {
  return [action = std::move(action)] {
    Sound().PlayOnClickButtonSound();
    action();
  };
}

// A message and one button, which closes it and then runs `afterwards`.
class MessagePanel : public Dialog {
 public:
  // `look` picks the icon: see MessagePanel.qml.
  MessagePanel(Node* parent, std::string name, std::string look, ui::Action afterwards = {}, Layer layer = Layer::kHint)
      : Dialog(parent, std::move(name), layer), afterwards_(std::move(afterwards)) {
    SetView("MessagePanel");
    SetLook(std::move(look));
  }

  // `text` is rich text.
  void ShowText(std::string text) {
    txContent.SetRichText(std::move(text));
    Show();
  }

  ui::Text txContent{this, "txContent"};
  ui::Button btnOk{this, "btnOk", Click([this] { Confirm(); })};

 private:
  void Confirm() {
    Hide();
    if (afterwards_) afterwards_();
  }

  ui::Action afterwards_;
};

// A question with yes and no. Each use brings its own text and its own action.
class ConfirmDialog : public Popup {
 public:
  ConfirmDialog(Node* parent, std::string name, Layer layer = Layer::kPanel) : Popup(parent, std::move(name), layer) {
    SetView("ConfirmDialog");
  }

  // `question` is rich text.
  void Ask(std::string question, ui::Action onYes) {
    txContent.SetRichText(std::move(question));
    btnYes.SetAction(Click([this, onYes = std::move(onYes)] {
      Hide();
      onYes();
    }));
    Show();
  }

  ui::Text txContent{this, "txContent"};
  ui::Button btnYes{this, "btnYes"};
};

}  // namespace qianfan
