/*
 * Draws a grade as a badge and its points as a bar or a number. GradeBar::Count animates by
 * calling Set once per fixed step, except in the top tier, where the number counts by itself.
 */
#include "online/ranked/grade_badge.h"

#include <cmath>

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/effects/set_num_dynamically.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {
namespace {

std::string TopTierPrefix(const QualifyingSmallLevel& grade) { return grade.fatherLevel->Name + " "; }

}  // namespace

void GradeBadge::Set(const QualifyingSmallLevel& grade) {
  imgBigLv.SetSprite(RankedPicture(grade.fatherLevel->iconName));
  imgSmallLv.SetSprite(RankedPicture(grade.iconName));
  txLvName.SetText(grade.Name);
}

void GradeBar::Set(const QualifyingSmallLevel& grade, float points) {
  slider.SetActive(!grade.IsWangzhe());
  slider.Set(points, grade.ProgressPoint);
  txPoints.SetText(grade.IsWangzhe() ? TopTierPrefix(grade) + ToText(RoundToInt(points))
                                     : Format("{0} / {1}", RoundToInt(points), grade.ProgressPoint));
}

Task GradeBar::Count(const QualifyingSmallLevel* grade, int from, int to, float seconds) {
  if (grade->IsWangzhe()) {
    slider.Hide();
    co_await SetNumDynamically::SetNumByAdding(to, seconds, txPoints, TopTierPrefix(*grade), static_cast<float>(from));
    co_return;
  }
  // Equal ends take no steps, so the value is set at once without a wait.
  const int steps = from == to ? 0 : RoundToInt(seconds / kFixedStep);
  for (int step = 0; step < steps; ++step) {
    // The loop stops one step short, and the line after it sets the exact end. From 40 to 50 in 10
    // steps it shows 40 to 49, then 50.
    Set(*grade, static_cast<float>(std::lerp(from, to, static_cast<double>(step) / steps)));
    co_await NextFixedStep();
  }
  Set(*grade, static_cast<float>(to));
}

std::string RankedPicture(const std::string& name) {
  return Registry().m_IconGatherController->dicIcon_Qualifying[name];
}

}  // namespace qianfan
