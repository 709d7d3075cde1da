/*
 * Builds the titles and bodies of the legal texts from the language package, joining numbered
 * sections and filling in the operator's details.
 */
#include "platform/compliance/xieyi_data.h"

#include <vector>

#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"

namespace qianfan::Tarn {
namespace {

// A long text has a key for each section, numbered from 1.
std::string JoinSections(const std::string& keyPrefix) {
  std::vector<std::string> sections;
  // The first gap ends the text: with keys 1, 2 and 4, section 4 is left out. Without a section 1
  // the text is empty.
  for (int number = 1; LanguagePackage::instance->language.contains(keyPrefix + ToText(number)); ++number) {
    sections.push_back(LanguageController::GetText(keyPrefix + ToText(number)));
  }
  return Join(sections, "\n\n");
}

}  // namespace

// PrivacyPanel also compares clicked links with this title and the next.
std::string XieyiData::YHXY_Title() { return Tr("tx_ui_termsTitle"); }

std::string XieyiData::YSZC_Title() { return Tr("tx_ui_privacyTitle"); }

std::string XieyiData::AuthTitle() { return Tr("tx_ui_authTermsTitle"); }

std::string XieyiData::YHXY_Content() const { return Format(JoinSections("tx_ui_terms_"), company, gameName); }

std::string XieyiData::YSZC_Content() const {
  // The order of the arguments is a contract with the translated texts, whose placeholders go by
  // position: {0} is the company, {5} the effective date. Every language must keep to it.
  return Format(JoinSections("tx_ui_privacy_"), company, address, gameName, email, update_time, effective_time);
}

std::string XieyiData::AuthContent() { return JoinSections("tx_ui_authTerms_"); }

}  // namespace qianfan::Tarn
