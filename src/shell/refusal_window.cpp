#include "shell/refusal_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <csignal>
#include <stdexcept>

namespace qianfan {
namespace {

constexpr const char* kView = R"(
import QtQuick

Window {
    id: window

    required property string line
    required property bool traditional

    title: traditional ? "千帆遠夢" : "千帆远梦"
    flags: Qt.Dialog
    width: 440
    height: Math.max(150, message.y + message.implicitHeight + 82)
    color: "#F7EEDF"

    Text {
        id: heading

        x: 24
        y: 20
        text: window.traditional ? "遊戲沒能啟動" : "游戏没能启动"
        font { family: window.traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC"; pixelSize: 18; bold: true }
        color: "#453838"
    }
    Text {
        id: message

        x: 24
        y: heading.y + heading.implicitHeight + 8
        width: window.width - 48
        text: window.line
        wrapMode: Text.Wrap
        font { family: heading.font.family; pixelSize: 14 }
        color: "#6A5951"
    }
    Rectangle {
        objectName: "close"
        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        width: 104
        height: 40
        radius: 10
        color: "#FF5918"

        Text {
            anchors.centerIn: parent
            text: window.traditional ? "關閉" : "关闭"
            font { family: heading.font.family; pixelSize: 16; bold: true }
            color: "#FFFDF8"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: window.close()
        }
    }
    Item {
        focus: true
        Keys.onReturnPressed: window.close()
        Keys.onEnterPressed: window.close()
        Keys.onEscapePressed: window.close()
    }
}
)";

// Without a display Qt would abort, so it falls back to a platform without windows, and the caller can tell.
void AllowNoDisplay() {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  if (platforms.isEmpty()) platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
  qputenv("QT_QPA_PLATFORM", platforms + ";offscreen");
}

bool Seen() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

}  // namespace

RefusalWindow::RefusalWindow(const QString& line, LanguageType language) {
  QQmlComponent view(&engine_);
  view.setData(kView, QUrl("refusal.qml"));
  const QVariantMap properties{{"line", line}, {"traditional", language == LanguageType::ChineseTraditional}};
  if (view.isReady()) window_.reset(qobject_cast<QQuickWindow*>(view.createWithInitialProperties(properties)));
  if (!window_) throw std::runtime_error("cannot draw the refusal: " + view.errorString().trimmed().toStdString());
}

void ShowRefusal(const std::string& line, LanguageType language, int argc, char** argv) {
  // The game may have held back the quit signals for itself. Here they end the process as they would anywhere.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return;
  }
  AllowNoDisplay();
  const QGuiApplication app(argc, argv);
  if (!Seen()) return;
  QGuiApplication::setDesktopFileName("qianfan");
  try {
    RefusalWindow refusal(QString::fromStdString(line), language);
    refusal.window().show();
    refusal.window().requestActivate();
    QGuiApplication::exec();
  } catch (const std::exception&) {
    // The line has been written to standard error already.
  }
}

}  // namespace qianfan
