#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "foundation/language/language_type.h"
#include "shell/bridge/bridge.h"

namespace qianfan {

// Draws a scene and passes the player's input on to it. It keeps no time: whoever ticks the game calls
// `bridge().Publish()` afterwards.
class GameWindow {
 public:
  // Throws std::runtime_error if the QML cannot be loaded.
  explicit GameWindow(LanguageType language);

  Bridge& bridge() { return bridge_; }
  QQuickWindow& window() { return *window_; }

 private:
  Bridge bridge_;
  QQmlEngine engine_;
  std::unique_ptr<QQuickWindow> window_;
};

}  // namespace qianfan
