/*
 * Covers the forms of a first start and the picture made for sharing. The start test accepts the
 * terms, fills in the identity form, then launches again on the same data folder and expects the
 * title with no form answered. The sharing test reads the written picture back from the cache
 * folder.
 */
#include <QImage>

#include "engine/host/sqlite_store.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, ConsentAndIdentityAreAskedOnTheFirstStartOnly) {
  store = std::make_unique<SqliteStore>(dataFolder);
  Launch();
  Click("regexLinkText/3");
  EXPECT_EQ(TextOf("title"), "隐私政策");
  Hit(Key::kEscape);
  Click("agree_Btn");
  Driver::Run(0.1);
  // Typed without a click on a field first, so the form must have taken the focus by itself.
  Compose("张三");
  Click("idCard_InputField");
  Compose("110000199001010005");
  Click("xieyiLinkText/1");
  Click("btnAccept");
  Hit(Key::kEnter);
  ASSERT_TRUE(RunUntil([&] { return Shows("TitleMenu"); }));

  Quit();
  store.reset();
  store = std::make_unique<SqliteStore>(dataFolder);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Shows("TitleMenu"); }));
}

TEST_F(WindowTest, ASharedSettlementIsAPictureOfTheWindow) {
  StartInLife();
  Retire();
  Click("Share_Button");
  WaitFor("ShareSheet/btnOk");
  const QImage shared(QString::fromStdString(dataFolder / "cache" / "shared img.png"));
  ASSERT_EQ(shared.size(), QSize(450, 800));
  EXPECT_EQ(shared.pixelColor(4, 790), QColor("#F7EEDF")) << "the settlement's paper, not dimmed by the sheet";
}

}  // namespace
}  // namespace qianfan
