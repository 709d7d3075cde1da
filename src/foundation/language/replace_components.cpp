/*
 * Keeps labels and pictures in step with the language. An active follower registers Refresh with
 * the language controller under its own address, and Refresh ends in doRefesh, which looks up the
 * key and sets the widget. Components named by their key also refresh on activation, the others
 * when doSet hands them a key.
 */
#include "foundation/language/replace_components.h"

#include <stdexcept>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/language/util.h"

namespace qianfan {
namespace {

// A damaged dictionary costs a label its text, and must not break off the opening of the screen around it.
MultiLanguageCtrl* LanguageCtrlOrLog() {
  try {
    return &MultiLanguageCtrl::Instance();
  } catch (const std::runtime_error& error) {
    LogError(error.what());
    return nullptr;
  }
}

}  // namespace

void LanguageFollower::OnActivate() {
  if (MultiLanguageCtrl* ctrl = LanguageCtrlOrLog()) ctrl->replace_Handler.Add([this] { Refresh(); }, this);
}

void LanguageFollower::Unfollow() {
  // Find is used because this also runs in the destructor, where Instance could throw if a
  // dictionary fails to load.
  if (auto* ctrl = Singletons::Find<MultiLanguageCtrl>()) ctrl->replace_Handler.Remove(this);
}

void LanguageFollower::Refresh() {
  const MultiLanguageCtrl* ctrl = LanguageCtrlOrLog();
  if (ctrl && ctrl->Sys_Language != PlatLanguage::none) doRefesh();
}

void ReplaceBase::OnActivate() {
  // Catches up with a change of language made while the component was inactive and not registered.
  Refresh();
  LanguageFollower::OnActivate();
}

void CodeReplaceBase::doSet(std::string key, std::vector<std::string> arr) {
  cur_keyName = std::move(key);
  arr_Params = std::move(arr);
  Refresh();
}

void TextReplace::doRefesh() { text.SetRichText(Util::ToLanguageText(name())); }

void ImgReplace::doRefesh() { image.SetSprite(Util::ToLanguageImg(name())); }

void CodeTextReplace::doRefesh() {
  const std::string pattern = Util::ToLanguageText(cur_keyName);
  // An argument may be a player's name.
  std::vector<std::string> literal;
  // Only the arguments are escaped, so markup in the pattern still works while markup in an
  // argument shows as plain text.
  for (const std::string& param : arr_Params) literal.push_back(EscapeMarkup(param));
  const std::vector<FormatArg> args(literal.begin(), literal.end());
  text.SetRichText(args.empty() ? pattern : FormatWith(pattern, args));
}

void CodeImgReplace::doRefesh() { image.SetSprite(Util::ToLanguageImg(cur_keyName)); }

void TextReplaceLanguage::OnFirstFrame() {
  std::string found = LanguageController::GetText(name());
  // GetText returns a missing key as if it were the text, so the map is asked again: the miss is
  // logged, but the label keeps its former content.
  if (LanguagePackage::instance->language.contains(name())) text.SetRichText(std::move(found));
}

}  // namespace qianfan
