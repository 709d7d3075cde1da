#pragma once

#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

class QImage;
class QQuickItem;

namespace qianfan {

class GameWindow;

// Starts Qt for a program that drives windows, offscreen unless QT_QPA_PLATFORM says otherwise. From then on every
// warning of Qt or QML is logged as an error, and animations run on the drivers' virtual clock.
class OffscreenApp {
 public:
  OffscreenApp();
  ~OffscreenApp();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// A driver whose game is drawn in the real window.
class WindowDriver : public Driver {
 public:
  enum class Key { kEnter, kEscape };

  explicit WindowDriver(std::uint64_t seed = 1);
  ~WindowDriver() override;

  // Brings the window up to date and draws one frame. No game time passes.
  void Draw();
  // The same, after its animations have ended.
  void Settle();
  void SavePicture(const std::filesystem::path& file);
  // What the window shows, once settled.
  QImage Picture();
  // The item that draws the node, or none while it is not drawn.
  QQuickItem* ItemOf(std::string_view path) const;
  // Logs an error for each shown widget that nothing draws and each text key on the screen.
  void CheckDrawing();

  // The middle of the item that draws the node, in the window, or none while it is not drawn.
  std::optional<QPointF> PlaceOf(std::string_view path);

  // Real events: a click on whatever draws the node or at a place, text through the input method, a key, or the
  // repeat of one that is held down.
  void Click(std::string_view path);
  void ClickAt(QPointF place);
  void Compose(const std::string& text);
  void Hit(Key key, bool repeat = false);
  // The window's close button. Says whether the window closed.
  bool CloseWindow();

 private:
  void GameChanged(Game* game) override;
  std::vector<QQuickItem*> VisibleItems() const;

  std::unique_ptr<GameWindow> window_;
};

}  // namespace qianfan
