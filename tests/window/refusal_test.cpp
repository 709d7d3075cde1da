/*
 * Tests the window that tells a player why the game did not start, and the wording of its line.
 * PlayerLine turns a refusal, or another exception, into text in the chosen script, and
 * RefusalWindow shows that text under a heading with a button to close it. The window test finds
 * its texts by content in the item tree; the wording test needs no window.
 */
#include "shell/refusal_window.h"

#include <gtest/gtest.h>

#include <QtTest/qtest_gui.h>
#include <QQuickItem>

#include "engine/base/log.h"
#include "engine/base/refusal.h"
#include "window_driver/window_driver.h"

namespace qianfan {
namespace {

// Searches depth first, comparing a child before its own children, and returns the first match or
// null. The root itself is not compared.
QQuickItem* ItemShowing(const QQuickItem& root, const QString& text) {
  for (QQuickItem* child : root.childItems()) {
    if (child->property("text").toString() == text) return child;
    if (QQuickItem* found = ItemShowing(*child, text)) return found;
  }
  return nullptr;
}

TEST(RefusalWindowTest, ShowsTheLineUntilEscEnterOrItsButtonClosesIt) {
  // Made once and not deleted: a process holds one Qt application, and windows need it from before
  // they are built.
  static const OffscreenApp* const app [[maybe_unused]] = new OffscreenApp;
  LogRecorder log;
  const Refusal secondCopy(Refusal::Reason::kSecondCopy, {"/home/阿帆/qianfan"},
                           "another copy of the game is already running on the data folder /home/阿帆/qianfan");
  const QString line = PlayerLine(secondCopy, LanguageType::ChineseTraditional);
  // A fresh window is built for each way of closing, since the one before it has been closed.
  for (const auto& close : std::vector<std::function<void(QQuickWindow&)>>{
           [](QQuickWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); },
           [](QQuickWindow& window) { QTest::keyClick(&window, Qt::Key_Return); },
           [](QQuickWindow& window) {
             const auto* button = window.findChild<QQuickItem*>("close");
             // This leaves only the lambda; the window then stays open and the visibility check
             // after the call fails as well.
             ASSERT_NE(button, nullptr);
             QTest::mouseClick(&window, Qt::LeftButton, {},
                               button->mapToScene(button->boundingRect().center()).toPoint());
           }}) {
    RefusalWindow refusal(line, LanguageType::ChineseTraditional);
    refusal.window().show();
    refusal.window().requestActivate();
    // Key presses go to the active window, so the test waits for that before it sends any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&refusal.window()));
    const QQuickItem* const shown = ItemShowing(*refusal.window().contentItem(), line);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_LE(shown->y() + shown->height(), refusal.window().height()) << "the whole line fits";
    const QQuickItem* const heading = ItemShowing(*refusal.window().contentItem(), "遊戲沒能啟動");
    ASSERT_NE(heading, nullptr) << "a player who reads no English still learns what happened";
    // The heading must end above the line, not overlap it.
    EXPECT_LE(heading->y() + heading->height(), shown->y());
    EXPECT_NE(ItemShowing(*refusal.window().contentItem(), "關閉"), nullptr);
    close(refusal.window());
    EXPECT_FALSE(refusal.window().isVisible());
  }
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

// Its details are the player's own names, which may hold anything.
TEST(RefusalWindowTest, SaysWhyInThePlayersScript) {
  // The path holds "%2", which looks like a placeholder. Were the path filled in first and the
  // numbers after it, the "3" would land inside the path; the expected texts keep "%2" as it is.
  const Refusal misspelt(Refusal::Reason::kSettingsMisspelt, {"/home/%2/設定.json", "3", "7"}, "");
  EXPECT_EQ(PlayerLine(misspelt, LanguageType::ChineseSimplified),
            "设置文件第 3 行第 7 列写错了。\n设置文件：/home/%2/設定.json");
  EXPECT_EQ(PlayerLine(misspelt, LanguageType::ChineseTraditional),
            "設定檔第 3 行第 7 列寫錯了。\n設定檔：/home/%2/設定.json");
  // An exception that is no Refusal gets a general sentence, with its own message on the line
  // below.
  EXPECT_EQ(PlayerLine(std::runtime_error("out of memory"), LanguageType::ChineseSimplified),
            "游戏遇到了意外的问题。\nout of memory")
      << "what only the English line can say";
}

}  // namespace
}  // namespace qianfan
