#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/language/language_type.h"
#include "shell/bridge/bridge.h"

namespace qianfan {

// Draws a scene and passes the player's input on to it. It keeps no time: whoever ticks the game calls
// `bridge().Publish()` afterwards.
class GameWindow {
 public:
  // Throws a Refusal if the QML cannot be loaded.
  explicit GameWindow(LanguageType language);

  Bridge& bridge() { return bridge_; }
  QQuickWindow& window() { return *window_; }

  // Each writes a PNG without transparency, and says whether it did.
  bool SaveScreenshot(const std::filesystem::path& file);
  static bool SavePicture(const std::string& picture, const std::filesystem::path& file);

 private:
  Bridge bridge_;
  QQmlEngine engine_;
  std::unique_ptr<QQuickWindow> window_;
};

}  // namespace qianfan
