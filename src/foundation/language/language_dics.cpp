/*
 * Turns a table row into entries of two dictionaries, one for each script, under the same key. A
 * row without a key is skipped, and a missing field counts as an empty text.
 */
#include "foundation/language/language_dics.h"

#include "foundation/language/util.h"

namespace qianfan {

void LanguageTextDic::MakeDic(const GameDataTableParser& parse) {
  const std::optional<std::string> key = KeyName(parse);
  if (!key) return;
  // Texts may hold escapes such as \n; the picture names below go in as they stand.
  AddUnique(CN_content, *key, Util::ToUnescape(parse.GetFieldValue("CN_content").value_or("")));
  AddUnique(TW_content, *key, Util::ToUnescape(parse.GetFieldValue("TW_content").value_or("")));
}

void LanguageImgDic::MakeDic(const GameDataTableParser& parse) {
  const std::optional<std::string> key = KeyName(parse);
  if (!key) return;
  AddUnique(CN_img_Path, *key, parse.GetFieldValue("CN_img_Path").value_or(""));
  AddUnique(TW_img_Path, *key, parse.GetFieldValue("TW_img_Path").value_or(""));
}

}  // namespace qianfan
