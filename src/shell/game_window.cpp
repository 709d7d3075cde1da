#include "shell/game_window.h"

#include <QIcon>
#include <QQmlComponent>
#include <stdexcept>

#include "engine/host/content_files.h"
#include "shell/bridge/lang.h"
#include "shell/bridge/pictures.h"

// Generated from the QML_ELEMENT classes. Nothing else would draw it out of the static library.
void qml_register_types_Qianfan();

namespace qianfan {

GameWindow::GameWindow(LanguageType language) : bridge_(QString::fromStdString(ShareFolder() / "qml")) {
  qml_register_types_Qianfan();
  Lang::traditional = language == LanguageType::ChineseTraditional;
  auto* pictures = new PictureProvider;
  engine_.addImageProvider("picture", pictures);

  QQmlComponent main(&engine_, bridge_.ViewFile("Main"));
  const QVariantMap properties{{"surfaces", QVariant::fromValue(&bridge_.surfaces())}};
  if (main.isReady()) window_.reset(qobject_cast<QQuickWindow*>(main.createWithInitialProperties(properties)));
  if (!window_) throw std::runtime_error("cannot load the window: " + main.errorString().trimmed().toStdString());

  QSize size;
  window_->setIcon(QPixmap::fromImage(pictures->requestImage("app_icon", &size, {128, 128})));
}

}  // namespace qianfan
