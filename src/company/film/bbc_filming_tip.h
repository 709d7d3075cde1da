#pragma once

#include "company/business.h"
#include "core/hints/popup.h"

namespace qianfan {

// Says why the film business refuses something.
class BBC_FilmingTip : public MessagePanel {
 public:
  explicit BBC_FilmingTip(Node* parent) : MessagePanel(parent, "BBC_FilmingTip", "bad") {}

  // Shows the tip, unless it is another business's.
  void Init(TipType type);
  // The same, with the sound of a refusal.
  void Refuse(TipType type);
};

}  // namespace qianfan
