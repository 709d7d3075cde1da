/*
 * Fills a label with one LanguagePackage string, chosen at compile time through a pointer to
 * member, so that each alias below is a component type of its own. The string is read anew on each
 * activation.
 */
#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "foundation/language/language_package.h"

namespace qianfan {

// Shows one of the long texts whenever it is activated.
template <std::string LanguagePackage::*kLongText>
class WriteExplain : public Component {
 public:
  using Component::Component;

  ui::Text txContent{this, "txContent"};

 private:
  void OnActivate() override { txContent.SetRichText(WithAsciiCommas(LanguagePackage::instance->*kLongText)); }
};

using WriteExplainContent = WriteExplain<&LanguagePackage::strExplain>;
using WriteOnHookExplain = WriteExplain<&LanguagePackage::OnHookExplain>;
using WriteQualityingExplain = WriteExplain<&LanguagePackage::QualifyingExplain>;

}  // namespace qianfan
