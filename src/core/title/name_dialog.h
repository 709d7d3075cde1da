#pragma once

#include <functional>
#include <string>

#include "core/hints/popup.h"

namespace qianfan {

// Asks for the player's name, and refuses an empty or a listed one.
class NameDialog : public Popup {
 public:
  // `onNamed` gets the name as it was typed.
  NameDialog(Node* parent, std::string name, std::function<void(const std::string&)> onNamed);

  // True unless the whole name, without its blanks, is a listed word.
  static bool CheckSensitiveWord(std::string_view name);

 private:
  void OnActivate() override;
  void Confirm();
  void Prompt(std::string placeholder);

  std::function<void(const std::string&)> onNamed_;

  ui::Input input{this, "input"};
  ui::Button btnOk{this, "btnOk", Click([this] { Confirm(); })};
};

}  // namespace qianfan
