/*
 * Tells the player why the game did not start. PlayerLine picks the wording for the error and
 * fills in its details; ShowRefusal then tries to put that line in a small window and waits until
 * it is closed. The QML and the texts are compiled in, and the platform is chosen so that a
 * machine without a display ends quietly.
 */
#include "shell/refusal_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/base/refusal.h"

namespace qianfan {
namespace {

// Both required properties must be passed at creation, or the window is not made. The button takes
// up the lowest 58 pixels (18 of margin and 40 of height), so the 82 in the height leaves 24
// between it and the message, however many lines that wraps to.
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

struct Wording {
  const char* simplified;
  const char* traditional;
};

// Written in both scripts here, since the content folder may be the very thing that is missing. %1 is the first
// detail of the reason.
Wording WordingOf(Refusal::Reason reason) {
  using Reason = Refusal::Reason;
  // The numbers in a text index the details of the Refusal, so whoever throws one must give them
  // in this order. They need not appear in order: the misspelt settings name line %2 and column %3
  // before file %1.
  switch (reason) {
    case Reason::kSecondCopy:
      return {"游戏已经开着了，同一个存档文件夹不能同时打开两份。\n存档文件夹：%1",
              "遊戲已經開著了，同一個存檔資料夾不能同時開啟兩份。\n存檔資料夾：%1"};
    case Reason::kNoDataFolder:
      return {"存档文件夹无法使用，请检查它的权限和磁盘空间。\n存档文件夹：%1",
              "存檔資料夾無法使用，請檢查它的權限和磁碟空間。\n存檔資料夾：%1"};
    case Reason::kUnreadableSave:
      return {"存档读不出来，它原样留着，没有改动。请检查它的权限后再启动。\n存档：%1",
              "存檔讀不出來，它原樣留著，沒有改動。請檢查它的權限後再啟動。\n存檔：%1"};
    case Reason::kNoContent:
      return {"找不到游戏的内容文件夹，请重新安装游戏。\n应在：%1",
              "找不到遊戲的內容資料夾，請重新安裝遊戲。\n應在：%1"};
    case Reason::kBrokenInstall:
      // Has no placeholder, which suits the empty details that GameWindow throws with this reason.
      return {"游戏文件不完整，请重新安装游戏。", "遊戲檔案不完整，請重新安裝遊戲。"};
    case Reason::kUnreadableSettings:
      return {"设置文件读不出来。\n设置文件：%1", "設定檔讀不出來。\n設定檔：%1"};
    case Reason::kSettingsMisspelt:
      return {"设置文件第 %2 行第 %3 列写错了。\n设置文件：%1", "設定檔第 %2 行第 %3 列寫錯了。\n設定檔：%1"};
    case Reason::kSettingsNotAnObject:
      return {"设置文件应当是一个 JSON 对象，用花括号把各项设置括起来。\n设置文件：%1",
              "設定檔應當是一個 JSON 物件，用大括號把各項設定括起來。\n設定檔：%1"};
    case Reason::kBadSetting:
      return {"设置文件里的“%2”不对：没有这项设置，或者值的类型不对。\n设置文件：%1",
              "設定檔裡的「%2」不對：沒有這項設定，或者值的型別不對。\n設定檔：%1"};
  }
  // Reached only by a value outside the cases above. The player's line is then empty.
  return {"", ""};
}

// Without a display Qt would abort, so it falls back to a platform without windows, and the caller can tell.
void AllowNoDisplay() {
  // Qt tries the listed platforms from left to right. With nothing set but WAYLAND_DISPLAY the
  // list becomes "wayland;xcb;offscreen"; a platform chosen by the user, such as "xcb", stays
  // first as "xcb;offscreen".
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  if (platforms.isEmpty()) platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
  qputenv("QT_QPA_PLATFORM", platforms + ";offscreen");
}

// Needs a living application, since only then is it known which platform was loaded.
bool Seen() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

}  // namespace

RefusalWindow::RefusalWindow(const QString& line, LanguageType language) {
  QQmlComponent view(&engine_);
  // The text comes from memory; the URL only gives it a name, for instance in error messages.
  view.setData(kView, QUrl("refusal.qml"));
  const QVariantMap properties{{"line", line}, {"traditional", language == LanguageType::ChineseTraditional}};
  if (view.isReady()) window_.reset(qobject_cast<QQuickWindow*>(view.createWithInitialProperties(properties)));
  // ShowRefusal catches this, so a failure to draw does not hide the first error.
  if (!window_) throw std::runtime_error("cannot draw the refusal: " + view.errorString().trimmed().toStdString());
}

QString PlayerLine(const std::exception& error, LanguageType language) {
  const bool traditional = language == LanguageType::ChineseTraditional;
  const auto* refusal = dynamic_cast<const Refusal*>(&error);
  if (!refusal) {
    // Any other exception has no translation, so its own text is put under a translated heading.
    return QString(traditional ? "遊戲遇到了意外的問題。\n%1" : "游戏遇到了意外的问题。\n%1").arg(error.what());
  }
  const Wording wording = WordingOf(refusal->reason);
  const QString pattern = traditional ? wording.traditional : wording.simplified;
  // In one pass, so that a detail is never read as a pattern.
  QString line;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // Becomes -1 for ordinary characters, for a % at the very end and for a % without a digit
    // after it.
    const int place = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
    // The places count from 1 and the details from 0. A place without a detail stays in the line
    // as written. With the details {"/a/%2", "7"}, the pattern "%1" gives "/a/%2": the inserted
    // text is not scanned again.
    if (place >= 1 && std::cmp_less_equal(place, refusal->details.size())) {
      line += QString::fromStdString(refusal->details[place - 1]);
      // Steps over the digit; the loop itself steps over the %.
      ++i;
    } else {
      line += pattern[i];
    }
  }
  return line;
}

void ShowRefusal(const QString& line, LanguageType language, int argc, char** argv) {
  // The game may have held back the quit signals for itself. Here they end the process as they would anywhere.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);

  // With no platform asked for and no display there is nothing to try. A platform set by hand is
  // still tried, even without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return;
  }
  AllowNoDisplay();
  const QGuiApplication app(argc, argv);
  // The fallback has no window that anyone could close, so the event loop would wait forever.
  if (!Seen()) return;
  QGuiApplication::setDesktopFileName("qianfan");
  try {
    RefusalWindow refusal(line, language);
    refusal.window().show();
    // Asks for the keyboard, so that Return and Escape can close the window without a click first.
    refusal.window().requestActivate();
    // Returns when the window closes, as Qt by default quits after its last one.
    QGuiApplication::exec();
  } catch (const std::exception&) {
    // The line has been written to standard error already.
  }
}

}  // namespace qianfan
