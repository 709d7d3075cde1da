/*
 * Loads the QML window named Main, gives it the bridge's surfaces and takes pictures of it on
 * demand. The constructor registers the QML types, sets the script and adds the picture provider
 * before the QML is created, because the QML may need each of them while it loads. From then on a
 * filter on the window lets the bridge's scene refuse a close.
 */
#include "shell/game_window.h"

#include <QEvent>
#include <QIcon>
#include <QQmlComponent>
#include <stdexcept>

#include "engine/base/refusal.h"
#include "engine/host/content_files.h"
#include "shell/bridge/lang.h"
#include "shell/bridge/pictures.h"

// Generated from the QML_ELEMENT classes. Nothing else would draw it out of the static library.
void qml_register_types_Qianfan();

namespace qianfan {
namespace {

// The close button asks the scene first.
class CloseFilter : public QObject {
 public:
  CloseFilter(Bridge& bridge, QObject* window) : QObject(window), bridge_(bridge) {}

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // False lets the event go on to the window, so a window without a scene closes freely.
    if (event->type() != QEvent::Close || !bridge_.scene() || bridge_.scene()->MayClose()) return false;
    // Qt takes a close event as accepted unless told otherwise. The signal then makes the game
    // loop tick at once instead of after a still frame of up to 100 ms.
    event->ignore();
    Q_EMIT bridge_.worked();
    return true;
  }

  Bridge& bridge_;
};

bool SavePng(const QImage& image, const std::filesystem::path& file) {
  return image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file), "PNG");
}

}  // namespace

GameWindow::GameWindow(LanguageType language) : bridge_(QString::fromStdString(ShareFolder() / "qml")) {
  qml_register_types_Qianfan();
  Lang::traditional = language == LanguageType::ChineseTraditional;
  auto* pictures = new PictureProvider;
  // The engine owns the provider from here on. The pointer stays good for the icon below.
  engine_.addImageProvider("picture", pictures);

  QQmlComponent main(&engine_, bridge_.ViewFile("Main"));
  const QVariantMap properties{{"surfaces", QVariant::fromValue(&bridge_.surfaces())}};
  // A root object that is not a QQuickWindow leaves null here and is refused like a QML error.
  if (main.isReady()) window_.reset(qobject_cast<QQuickWindow*>(main.createWithInitialProperties(properties)));
  if (!window_) {
    throw Refusal(Refusal::Reason::kBrokenInstall, {},
                  "cannot load the window: " + main.errorString().trimmed().toStdString());
  }

  window_->installEventFilter(new CloseFilter(bridge_, window_.get()));
  QSize size;
  window_->setIcon(QPixmap::fromImage(pictures->requestImage("app_icon", &size, {128, 128})));
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file) {
  // Brings the window up to the scene's present state, which may have moved on since the last
  // tick.
  bridge_.Publish();
  return SavePng(window_->grabWindow(), file);
}

bool GameWindow::SavePicture(const std::string& picture, const std::filesystem::path& file) {
  constexpr QSize kLeastSize{900, 900};
  QSize size;
  // Uses a provider of its own, so a picture can be saved while no window exists.
  return SavePng(PictureProvider().requestImage(QString::fromStdString(picture), &size, kLeastSize), file);
}

}  // namespace qianfan
