#include "shell/refusal_window.h"

#include <gtest/gtest.h>

#include <QtTest/qtest_gui.h>
#include <QQuickItem>

#include "engine/base/log.h"
#include "window_driver/window_driver.h"

namespace qianfan {
namespace {

QQuickItem* ItemShowing(const QQuickItem& root, const QString& text) {
  for (QQuickItem* child : root.childItems()) {
    if (child->property("text").toString() == text) return child;
    if (QQuickItem* found = ItemShowing(*child, text)) return found;
  }
  return nullptr;
}

TEST(RefusalWindowTest, ShowsTheLineUntilEscEnterOrItsButtonClosesIt) {
  static const OffscreenApp* const app [[maybe_unused]] = new OffscreenApp;
  LogRecorder log;
  const QString line = "qianfan: another copy of the game is already running on the data folder /home/阿帆/qianfan";
  for (const auto& close : std::vector<std::function<void(QQuickWindow&)>>{
           [](QQuickWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); },
           [](QQuickWindow& window) { QTest::keyClick(&window, Qt::Key_Return); },
           [](QQuickWindow& window) {
             const auto* button = window.findChild<QQuickItem*>("close");
             ASSERT_NE(button, nullptr);
             QTest::mouseClick(&window, Qt::LeftButton, {},
                               button->mapToScene(button->boundingRect().center()).toPoint());
           }}) {
    RefusalWindow refusal(line, LanguageType::ChineseTraditional);
    refusal.window().show();
    refusal.window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&refusal.window()));
    const QQuickItem* const shown = ItemShowing(*refusal.window().contentItem(), line);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_LE(shown->y() + shown->height(), refusal.window().height()) << "the whole line fits";
    const QQuickItem* const heading = ItemShowing(*refusal.window().contentItem(), "遊戲沒能啟動");
    ASSERT_NE(heading, nullptr) << "a player who reads no English still learns what happened";
    EXPECT_LE(heading->y() + heading->height(), shown->y());
    EXPECT_NE(ItemShowing(*refusal.window().contentItem(), "關閉"), nullptr);
    close(refusal.window());
    EXPECT_FALSE(refusal.window().isVisible());
  }
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qianfan
