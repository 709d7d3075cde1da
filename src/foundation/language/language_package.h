#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/instanced.h"
#include "foundation/language/language_type.h"

namespace qianfan {

// The texts of the chosen script.
class LanguagePackage : public Instanced<LanguagePackage> {
 public:
  LanguagePackage() : Instanced(this) {}

  // Fills the four syllable lists.
  void InitName(LanguageType languageType);
  // Fills `language` and the long texts, through the shared table reader.
  void LoadLanguageData(LanguageType languageType);

  std::map<std::string, std::string, std::less<>> language;

  // First and second syllables of the names of coal mines, and of oil fields.
  std::vector<std::string> name_01;
  std::vector<std::string> name_02;
  std::vector<std::string> name_petroleum_01;
  std::vector<std::string> name_petroleum_02;

  std::string BBC_strContent_Android;
  std::string BBC_strContent_IOS;
  std::string introduce_text;
  std::string strExplain;
  std::string ChildExplain;
  std::string HeirloomExplain;
  std::string QualifyingExplain;
  std::string OnHookExplain;

 private:
  void LoadShortTexts(const std::string& list);
  void LoadLongTexts(const std::string& list);
};

}  // namespace qianfan
