/*
 * Shows the game in a real Qt Quick window and drives it with real events. OffscreenApp prepares
 * Qt and the stepped animation clock, and must outlive any use of WindowDriver, which reaches that
 * clock through a static pointer. Input and pictures go through Settle, which publishes the scene,
 * moves the animations on and waits for pictures to load. Scene nodes and Qt items are matched
 * through the items' "node" property.
 */
#include "window_driver/window_driver.h"

#include <QtTest/qtest_gui.h>
#include <QAnimationDriver>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>
#include <set>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "shell/bridge/node_ref.h"
#include "shell/game_window.h"

// The fonts keep their caches, and the software renderer a closed window's last textures, until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Quick\nleak:ExternalRefCountData::getAndRef\n";
}

namespace qianfan {
namespace {

class SteppedAnimations : public QAnimationDriver {
 public:
  static inline SteppedAnimations* instance = nullptr;

  void Step(qint64 milliseconds) {
    // The time moves first, because advance() makes the animations read elapsed().
    elapsed_ += milliseconds;
    advance();
  }
  qint64 elapsed() const override { return elapsed_; }

 private:
  void start() override {
    elapsed_ = 0;
    QAnimationDriver::start();
  }

  qint64 elapsed_ = 0;
};

void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  const bool aboutTheMachine = message.contains("XDG_RUNTIME_DIR") || message.startsWith("This plugin does not");
  if (type != QtDebugMsg && type != QtInfoMsg && !aboutTheMachine) LogError(message.toStdString());
}

// Gives null for an item without a "node" property, as well as for a reference that has lost its
// node.
const Node* NodeOf(const QQuickItem& item) {
  const auto* ref = item.property("node").value<NodeRef*>();
  return ref ? ref->node() : nullptr;
}

bool IsLoadingPicture(const QQuickItem* item) {
  // The value of Image.Loading in QML. A picture that fails leaves this state too, so waiting on
  // it ends.
  constexpr int kLoading = 2;
  return item->inherits("QQuickImage") && item->property("status").toInt() == kLoading;
}

bool NeedsDrawing(const Node& node) {
  if (const auto* text = dynamic_cast<const ui::Text*>(&node)) return !text->text().empty();
  if (const auto* image = dynamic_cast<const ui::Image*>(&node)) return !image->sprite().empty();
  return dynamic_cast<const ui::Control*>(&node) || dynamic_cast<const ui::Progress*>(&node) ||
         dynamic_cast<const ui::Chart*>(&node);
}

// A control must have an item of its own. For the others it is enough that QML reads them.
void CheckDrawnBelow(const Node& parent, const std::set<const Node*>& withItem) {
  const auto* parentRef = dynamic_cast<const NodeRef*>(parent.observer());
  for (const Node* node : parent.children()) {
    // A nested surface is skipped here because CheckDrawing starts a separate walk from each
    // visible surface.
    if (!node->shown() || node->surface() == node) continue;
    // A list makes items only for rows near its view, so a listed row without one is skipped with
    // all below it.
    const bool scrolledAway = parentRef && parentRef->listed() && !withItem.contains(node);
    if (scrolledAway) continue;
    const bool drawn = dynamic_cast<const ui::Control*>(node) ? withItem.contains(node) : node->observer() != nullptr;
    if (!drawn && NeedsDrawing(*node)) LogError("nothing draws " + node->Path());
    CheckDrawnBelow(*node, withItem);
  }
}

}  // namespace

struct OffscreenApp::Parts {
  // QGuiApplication keeps references to argc and argv, so they are declared before it and
  // destroyed after it. The name takes 7 letters and the closing zero.
  int argc = 1;
  char name[8] = "qianfan";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
  SteppedAnimations animations;
};

OffscreenApp::OffscreenApp() {
  // Qt reads the platform while the application is constructed, so the variables and the message
  // handler come before Parts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qInstallMessageHandler(LogQtMessage);
  parts_ = std::make_unique<Parts>();
  parts_->animations.install();
  SteppedAnimations::instance = &parts_->animations;
}

OffscreenApp::~OffscreenApp() { SteppedAnimations::instance = nullptr; }

WindowDriver::WindowDriver(std::uint64_t seed) : Driver(seed) {
  desktop.camera = [this](const std::string& picture, const std::filesystem::path& file) {
    return picture.empty() ? window_->SaveScreenshot(file) : GameWindow::SavePicture(picture, file);
  };
}

// Quits while this class is still whole; from the base destructor a virtual call would no longer
// reach GameChanged.
WindowDriver::~WindowDriver() { Quit(); }

void WindowDriver::GameChanged(Game* game) {
  // The old window goes first, as its bridge points into the old scene. Without a game there is no
  // window, and the methods that use it must not be called.
  window_.reset();
  if (!game) return;
  window_ = std::make_unique<GameWindow>(language);
  window_->bridge().SetScene(&game->scene());
  window_->window().resize(450, 800);
  window_->window().show();
}

void WindowDriver::Draw() {
  game().Tick(0);
  window_->bridge().Publish();
  window_->window().grabWindow();
}

void WindowDriver::Settle() {
  constexpr int kSteps = 4;
  // Four steps of 250 ms give the animations 1000 ms of virtual time without any real waiting.
  constexpr int kStepMs = 250;
  game().Tick(0);
  window_->bridge().Publish();
  for (int step = 0; step < kSteps; ++step) {
    // processEvents() leaves deferred deletions pending outside an event loop, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    SteppedAnimations::instance->Step(kStepMs);
  }
  window_->window().grabWindow();  // lays the items out, which gives the pictures their sizes
  while (std::ranges::any_of(VisibleItems(), IsLoadingPicture))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WindowDriver::SavePicture(const std::filesystem::path& file) {
  Settle();
  // Grabbed again, since the frame drawn in Settle may predate pictures that finished loading
  // after it.
  if (!window_->window().grabWindow().save(QString::fromStdString(file))) LogError("cannot write " + file.string());
}

QImage WindowDriver::Picture() {
  Settle();
  return window_->window().grabWindow();
}

QQuickItem* WindowDriver::ItemOf(std::string_view path) const {
  const Node* const node = Find(path);
  for (QQuickItem* item : VisibleItems()) {
    // Without the check for null, an unknown path would match the first item that has no node.
    if (node && NodeOf(*item) == node) return item;
  }
  return nullptr;
}

std::vector<QQuickItem*> WindowDriver::VisibleItems() const {
  std::vector<QQuickItem*> items{window_->window().contentItem()};
  // Goes by index because the vector grows during the loop. Parents come before their children,
  // and a hidden item hides its whole subtree.
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (QQuickItem* child : items[i]->childItems()) {
      if (child->isVisible()) items.push_back(child);
    }
  }
  return items;
}

void WindowDriver::CheckDrawing() {
  std::set<const Node*> withItem;
  for (const QQuickItem* item : VisibleItems()) {
    withItem.insert(NodeOf(*item));
    const QString text = item->property("text").toString();
    if (text.contains("tx_code_") || text.contains("tx_ui_")) LogError("a text key is shown: " + text.toStdString());
    // The fonts have no italic, so Qt would slant the upright face.
    if (!text.isEmpty() && item->property("font").value<QFont>().italic()) {
      LogError("a text is slanted: " + text.toStdString());
    }
  }
  for (const Surface* surface : game().scene().VisibleSurfaces()) CheckDrawnBelow(*surface, withItem);
}

std::optional<QPointF> WindowDriver::PlaceOf(std::string_view path) {
  Settle();
  const QQuickItem* const item = ItemOf(path);
  if (!item) return std::nullopt;
  return item->mapToScene(item->boundingRect().center());
}

void WindowDriver::Click(std::string_view path) {
  const std::optional<QPointF> place = PlaceOf(path);
  if (!place) return LogError(Format("{0} is not on the screen; on top is {1}", path, Top().Path()));
  ClickAt(*place);
}

void WindowDriver::ClickAt(QPointF place) {
  Settle();
  // Settled before, so that the click meets the final layout, and after, so that its effects are
  // in place on return.
  QTest::mouseClick(&window_->window(), Qt::LeftButton, {}, place.toPoint());
  Settle();
}

void WindowDriver::Compose(const std::string& text) {
  Settle();
  QInputMethodEvent event;
  event.setCommitString(QString::fromStdString(text));
  // The text goes to whatever has the focus, so a field must be focused first.
  QCoreApplication::sendEvent(window_->window().focusObject(), &event);
  Settle();
}

bool WindowDriver::CloseWindow() {
  Settle();
  const bool closed = window_->window().close();
  Settle();
  return closed;
}

void WindowDriver::Hit(Key key, bool repeat) {
  Settle();
  const Qt::Key code = key == Key::kEnter ? Qt::Key_Return : Qt::Key_Escape;
  if (repeat) {
    // QTest::keyClick sends a press and a release and cannot mark a repeat, so this press is built
    // by hand; the last argument marks it as one.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, {}, true);
    QCoreApplication::sendEvent(&window_->window(), &press);
  } else {
    QTest::keyClick(&window_->window(), code);
  }
  Settle();
}

}  // namespace qianfan
