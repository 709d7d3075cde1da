#pragma once

#include <string>

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "platform/compliance/xieyi_data.h"

namespace qianfan::Tarn {

// A legal text on a page of its own. The window scrolls back to the top whenever the title changes.
class XieyiPanel : public Screen {
 public:
  explicit XieyiPanel(Node* parent) : Screen(parent, "AgreementPage", Layer::kSystem) {}

  void ShowXieyi(XieyiType type, const XieyiData& texts) {
    if (type == XieyiType::YHXY) SetTexts(XieyiData::YHXY_Title(), texts.YHXY_Content());
    if (type == XieyiType::YSZC) SetTexts(XieyiData::YSZC_Title(), texts.YSZC_Content());
    Show();
  }
  void SetTexts(std::string heading, std::string richText) {
    title.SetText(std::move(heading));
    content.SetRichText(std::move(richText));
  }
  void ClosePanel() { Hide(); }

  // For a text that must be accepted.
  ui::Button btnAccept{this, "btnAccept", {}, kHidden};

 private:
  ui::Text title{this, "title"};
  ui::Text content{this, "content"};
  ui::Button close_Btn{this, "close_Btn", [this] { ClosePanel(); }};
};

}  // namespace qianfan::Tarn
