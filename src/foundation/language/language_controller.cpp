/*
 * Looks keys up in LanguagePackage's map, so a call made before LoadLanguageData has filled it
 * finds nothing and gets its key back.
 */
#include "foundation/language/language_controller.h"

#include "engine/base/log.h"
#include "foundation/language/language_package.h"

namespace qianfan {

std::string LanguageController::GetText(std::string_view key) {
  const auto& language = LanguagePackage::instance->language;
  if (const auto found = language.find(key); found != language.end()) return found->second;
  LogError("no text for the key " + std::string(key));
  return std::string(key);
}

}  // namespace qianfan
