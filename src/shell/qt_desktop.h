/*
 * Carries out the game's requests to the desktop through Qt; a screenshot reports failure until
 * `window` is set, while a picture can be saved without it.
 */
#pragma once

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "engine/host/host.h"
#include "shell/game_window.h"

namespace qianfan {

class QtDesktop : public Desktop {
 public:
  void OpenUrl(const std::string& url) override { QDesktopServices::openUrl(QString::fromStdString(url)); }
  // Ends the event loop directly, without asking any window to close.
  void Quit() override { QCoreApplication::exit(0); }
  bool SaveScreenshot(const std::filesystem::path& file) override { return window && window->SaveScreenshot(file); }
  bool SavePicture(const std::string& picture, const std::filesystem::path& file) override {
    return GameWindow::SavePicture(picture, file);
  }

  GameWindow* window = nullptr;
};

}  // namespace qianfan
