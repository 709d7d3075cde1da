/*
 * Takes a name and passes it on only after two checks. Confirm turns down a blank or listed name
 * by clearing the field and giving the reason as its placeholder, with the dialog still open.
 * Otherwise it hides the dialog first and then calls the callback.
 */
#include "core/title/name_dialog.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

NameDialog::NameDialog(Node* parent, std::string name, std::function<void(const std::string&)> onNamed)
    : Popup(parent, std::move(name)), onNamed_(std::move(onNamed)) {
  constexpr std::size_t kLongestName = 8;
  SetView("NameDialog");
  input.SetMaxLength(kLongestName);
}

bool NameDialog::CheckSensitiveWord(std::string_view name) {
  // With "abc" on the list, "a b c" is refused, but "abcd" passes, because only whole names are
  // compared.
  return std::ranges::count(Registry().SensitiveWords_Data, ReplaceAll(Trim(name), " ", "")) == 0;
}

void NameDialog::OnActivate() { Prompt(Tr("tx_ui_namePrompt")); }

void NameDialog::Confirm() {
  const std::string typed = input.text();
  if (Trim(typed).empty()) {
    LogInfo("不能为空");
    return Prompt(Tr("tx_code_nameNone"));
  }
  if (!CheckSensitiveWord(typed)) {
    LogInfo("不能含敏感词");
    return Prompt(Tr("tx_code_nameSensitiveWord"));
  }
  Hide();
  onNamed_(typed);
}

void NameDialog::Prompt(std::string placeholder) {
  input.SetText("");
  input.SetPlaceholder(std::move(placeholder));
}

}  // namespace qianfan
