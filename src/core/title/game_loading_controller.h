#pragma once

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "foundation/language/replace_components.h"

namespace qianfan {

// The loading screen. Its bar runs to 99 % by itself and waits there for the tables.
class GameLoadingController : public Screen {
 public:
  explicit GameLoadingController(Node* parent) : Screen(parent, "LoadingScreen", Layer::kCurtain, kShown) {}

  // Reveals the title menu and destroys this screen.
  void EnterGame();

 private:
  void OnFirstFrame() override;
  Task RunBar();
  void ShowProgress(int percent);

  int progress_count = 0;

  TextReplace title{this, "game_title"};
  TextReplace tip{this, "loading_tip"};
  ui::Progress m_slider{this, "m_slider"};
  ui::Text m_slider_Text{this, "m_slider_Text"};
};

}  // namespace qianfan
