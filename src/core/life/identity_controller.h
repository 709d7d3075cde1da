/*
 * Fills one label with the translated name of the identity passed to `Init`; the text is looked up
 * at that moment and stays until a later call replaces it.
 */
#pragma once

#include "core/player/identity.h"
#include "engine/scene/widgets.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

// Names the circumstances that this life began in.
class IdentityController : public Node {
 public:
  explicit IdentityController(Node* parent) : Node(parent, "objNormalIdentity") {}

  void Init(Identity identity) {
    // A value other than these three leaves the label as it was.
    if (identity == Identity::Difficult) identity_text.SetText(Tr("tx_code_IdentityDifficult"));
    if (identity == Identity::Normal) identity_text.SetText(Tr("tx_code_IdentityNormal"));
    if (identity == Identity::simple) identity_text.SetText(Tr("tx_code_Identitysimple"));
  }

 private:
  ui::Text identity_text{this, "identity_text"};
};

}  // namespace qianfan
