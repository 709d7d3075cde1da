/*
 * Checks where pictures lie in the real window. Item boxes are mapped to scene coordinates, either
 * to compare them with each other or to pick the pixels of a grabbed picture that are examined.
 * Scene rectangles index straight into that picture, so one scene unit has to be one of its
 * pixels. The second test keeps a single screen open and swaps the stage backgrounds through it,
 * measuring the strip that each name would cover instead of drawing the name.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <string>

#include "core/registry/game_data_controller.h"
#include "engine/scene/widgets.h"
#include "foundation/profile/local_self_json_data.h"
#include "idle/on_hook_check_point.h"
#include "idle/on_hook_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "window_test.h"

namespace qianfan {
namespace {

// A missing item gives an empty rectangle, which contains nothing, so a failed lookup fails the
// containment check.
QRectF SceneRect(const QQuickItem* item) { return item ? item->mapRectToScene(item->boundingRect()) : QRectF(); }

// Whether every row of the area is one colour, as a sky that only darkens downwards is.
bool IsBare(const QImage& picture, const QRect& area) {
  // The largest of the three channel differences counts, against the first pixel of the same row:
  // if that has red 100, a red of 106 passes and 107 does not.
  constexpr int kTolerance = 6;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb first = picture.pixel(area.left(), y);
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const int off = std::max({std::abs(qRed(pixel) - qRed(first)), std::abs(qGreen(pixel) - qGreen(first)),
                                std::abs(qBlue(pixel) - qBlue(first))});
      if (off > kTolerance) return false;
    }
  }
  return true;
}

TEST_F(WindowTest, TheKingsMedalLiesOnItsOwnButton) {
  ReachTitle();
  // The profile changes while the title is already open, so the controller is told to look at it
  // again before the medal is sought.
  Profile().wangzheMedalTime = 1;
  Registry().m_QualifyingController->CheckShowWangzheMedal();
  Settle();
  const QQuickItem* medal = ItemOf("btnStart_qualifying/imgMedal");
  ASSERT_TRUE(medal);
  EXPECT_TRUE(SceneRect(ItemOf("btnStart_qualifying")).contains(SceneRect(medal)));
}

TEST_F(WindowTest, EveryStageNameStandsOnBareSky) {
  StartAtTitle();
  Profile().allRound = 19;
  Profile().millionaireTime = 6;
  SaveProfile();
  Press("btnOnHook");
  DismissAll();
  Settle();
  ASSERT_TRUE(Shows("txStageName")) << Top().Path();
  // Emptied so that the letters of the name shown are not taken for marks in the sky; the strips
  // come from font metrics instead.
  static_cast<ui::Text&>(*Find("txStageName")).SetText("");
  const QQuickItem* heading = ItemOf("txStageName");
  ASSERT_TRUE(heading);
  const QRectF line = SceneRect(heading);
  const QFont font = heading->property("font").value<QFont>();
  const QFontMetricsF metrics(font);
  // The square that a character's ink lies in.
  const qreal top = line.center().y() - font.pixelSize() / 2.0;

  for (const OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) {
    static_cast<ui::Image&>(*Find("imgStage")).SetSprite(stage.oriData.bgName);
    const qreal width = metrics.horizontalAdvance(QString::fromStdString(stage.oriData.name));
    // Rounded outwards, so pixels that the strip only partly covers are examined too. With the
    // line centred on y 50 and a font of 20 pixels, it runs from 40 to 60.
    const QRect area = QRectF(line.left(), top, width, font.pixelSize()).toAlignedRect();
    EXPECT_TRUE(IsBare(Picture(), area)) << stage.oriData.bgName;
  }
}

}  // namespace
}  // namespace qianfan
