/*
 * Gives QML the game's texts by key. A key passes through Filled, which looks it up and puts the
 * arguments in, and then through a step that strips the markup or turns it into HTML. Until a Host
 * exists, a key yields an empty text.
 */
#include "shell/bridge/lang.h"

#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/multi_language_ctrl.h"

namespace qianfan {
namespace {

std::string Filled(const QString& key, const QStringList& args) {
  if (!Host::instance || key.isEmpty()) return "";
  std::vector<std::string> values;
  // Arguments are escaped before they go in, so that a typed name containing markup characters
  // shows as written when the whole text is converted.
  for (const QString& arg : args) values.push_back(EscapeMarkup(arg.toStdString()));
  const std::vector<FormatArg> filling(values.begin(), values.end());
  return FormatWith(LanguageController::GetText(key.toStdString()), filling);
}

// The set phrases that a line never splits, in the script that the game runs in.
const std::vector<std::string>& UnbrokenPhrases() {
  static std::string source;
  static std::vector<std::string> phrases;
  const std::string listed = Host::instance ? LanguageController::GetText("tx_ui_unbrokenPhrases") : "";
  // The list is fetched on each call but split again only when it differs, as after a change of
  // script. The pieces are copied into strings because `listed` ends with the call.
  if (listed != source) {
    source = listed;
    const std::vector<std::string_view> pieces = Split(listed, "、");
    phrases.assign(pieces.begin(), pieces.end());
  }
  return phrases;
}

}  // namespace

QString Lang::text(const QString& key, const QStringList& args) const {
  return QString::fromStdString(StripMarkup(Filled(key, args)));
}

QString Lang::rich(const QString& key, const QStringList& args) const {
  return QString::fromStdString(MarkupToHtml(Filled(key, args)));
}

QString Lang::unbroken(const QString& text) const {
  return QString::fromStdString(WithUnbrokenRuns(text.toStdString(), UnbrokenPhrases()));
}

QString Lang::packed(const QString& key) const {
  return Host::instance ? QString::fromStdString(MultiLanguageCtrl::Instance().GetText(key.toStdString())) : QString();
}

}  // namespace qianfan
