#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "foundation/singleton.h"
#include "foundation/tables/packed_table.h"

namespace qianfan {

enum class PlatLanguage { zh_CN = 0, zh_TW = 1, ja = 2, th = 3, ko = 4, none = 5 };

// The texts and pictures of the packed dictionaries, in a language that may change while the game runs.
// `Instance` throws std::runtime_error when a dictionary cannot be loaded.
class MultiLanguageCtrl : public Singleton<MultiLanguageCtrl> {
 public:
  MultiLanguageCtrl() { LoadCurrentLanguage(); }

  // A missing key is logged and gives "".
  std::string GetText(std::string_view key) const;
  // The name of a picture.
  std::string GetImg(std::string_view key) const;

  // Every language but zh_TW shows the Simplified dictionaries.
  void ChangeLanguagePack(PlatLanguage m_Language);

  PlatLanguage Sys_Language = PlatLanguage::zh_CN;
  // Raised after a change of language.
  Signal<> replace_Handler;

 private:
  void LoadCurrentLanguage();

  const PackedTable::Dictionary* cur_languageTPack = nullptr;
  const PackedTable::Dictionary* cur_languageIPack = nullptr;
};

}  // namespace qianfan
