#pragma once

#include <functional>
#include <utility>

#include "engine/scene/surface.h"
#include "platform/compliance/tarn_manager.h"

namespace qianfan::Tarn {

// The first scene: a backdrop for the compliance layer, which gives way to the game once the player is let in.
class TarnGameInit : public Screen {
 public:
  TarnGameInit(Node* parent, std::function<void()> loadGameScene)
      : Screen(parent, "FirstScene", Layer::kGame, kShown), loadGameScene_(std::move(loadGameScene)) {}

 private:
  void OnFirstFrame() override {
    TarnManager::Instance().EnterGameAction = [this] { EnterGame(); };
    TarnManager::Instance().Init();
  }
  void EnterGame() {
    Destroy();
    loadGameScene_();
  }

  std::function<void()> loadGameScene_;
};

}  // namespace qianfan::Tarn
