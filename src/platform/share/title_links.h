#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

// The title menu's buttons that lead out of the game. One whose page has no address in the settings stays hidden.
class TitleLinks : public Component {
 public:
  explicit TitleLinks(Node* menu);

 private:
  void OnCreate() override;
  static void ShowMyth();
  static void GoToRecommendGame();

  ui::Button& btnShare;
  ui::Button& btnCommercialMyth;
  ui::Button& btnRecommendGame;
};

}  // namespace qianfan
