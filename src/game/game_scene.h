#pragma once

#include "engine/scene/node.h"
#include "foundation/language/language_type.h"

namespace qianfan {

// Creates every component of the game and tells the registry where they are.
class GameScene : public Node {
 public:
  GameScene(Node* parent, LanguageType language);

 private:
  void CreateCore();
  void CreatePlatform();
  void CreateEconomy();
  void CreateFamily();
  void CreateProgression();
  void CreateHeirlooms();
  void CreateOnline();
  void CreateCompany();
  void CreateIdleMode();
  void CreateLoader(LanguageType language);
};

}  // namespace qianfan
