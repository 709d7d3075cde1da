#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <exception>
#include <memory>
#include <string>

#include "foundation/language/language_type.h"

namespace qianfan {

// A reason not to start, in a small window of its own: started from the desktop, nobody reads standard error. It
// needs nothing from the share folder, which may be the very thing that is missing.
class RefusalWindow {
 public:
  RefusalWindow(const QString& line, LanguageType language);

  QQuickWindow& window() { return *window_; }

 private:
  QQmlEngine engine_;
  std::unique_ptr<QQuickWindow> window_;
};

// What the player is told of the error, in the script of `language`. The English line is for standard error and the
// log.
QString PlayerLine(const std::exception& error, LanguageType language);

// Shows the line until the player closes the window. Returns at once where no window can be seen: offscreen, or
// without a display. Call it while no QGuiApplication exists.
void ShowRefusal(const QString& line, LanguageType language, int argc, char** argv);

}  // namespace qianfan
