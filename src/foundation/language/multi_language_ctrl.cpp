/*
 * Serves texts and picture names from the dictionaries of the current language.
 * LoadCurrentLanguage points at maps that belong to the dictionary singletons, without copying
 * them, and the getters search whatever is pointed at.
 */
#include "foundation/language/multi_language_ctrl.h"

#include "engine/base/log.h"
#include "foundation/language/language_dics.h"

namespace qianfan {
namespace {

std::string LookUp(const PackedTable::Dictionary& pack, std::string_view key, const char* complaint) {
  if (const auto found = pack.find(key); found != pack.end()) return found->second;
  LogError(complaint + std::string(key));
  return "";
}

}  // namespace

std::string MultiLanguageCtrl::GetText(std::string_view key) const {
  return LookUp(*cur_languageTPack, key, "不存在文本键值：");
}

std::string MultiLanguageCtrl::GetImg(std::string_view key) const {
  return LookUp(*cur_languageIPack, key, "不存在图片键值：");
}

void MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage m_Language) {
  Sys_Language = m_Language;
  LoadCurrentLanguage();
  // Raised after the pointers have moved, so that listeners who look their texts up again get the
  // new language.
  replace_Handler.Raise();
}

void MultiLanguageCtrl::LoadCurrentLanguage() {
  // The value `none` itself passes this test and gets the Simplified dictionaries.
  if (Sys_Language > PlatLanguage::none) return;
  const bool traditional = Sys_Language == PlatLanguage::zh_TW;
  const LanguageTextDic& texts = LanguageTextDic::Instance();
  const LanguageImgDic& pictures = LanguageImgDic::Instance();
  cur_languageTPack = traditional ? &texts.TW_content : &texts.CN_content;
  cur_languageIPack = traditional ? &pictures.TW_img_Path : &pictures.CN_img_Path;
}

}  // namespace qianfan
