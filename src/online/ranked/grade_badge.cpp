#include "online/ranked/grade_badge.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "foundation/effects/icon_gather_controller.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {

void GradeBadge::Set(const QualifyingSmallLevel& grade) {
  imgBigLv.SetSprite(RankedPicture(grade.fatherLevel->iconName));
  imgSmallLv.SetSprite(RankedPicture(grade.iconName));
  txLvName.SetText(grade.Name);
}

void GradeBar::Set(const QualifyingSmallLevel& grade, float points) {
  slider.SetActive(!grade.IsWangzhe());
  slider.Set(points, grade.ProgressPoint);
  txPoints.SetText(grade.IsWangzhe() ? Format("{0} {1}", grade.fatherLevel->Name, RoundToInt(points))
                                     : Format("{0} / {1}", RoundToInt(points), grade.ProgressPoint));
}

std::string RankedPicture(const std::string& name) {
  return Registry().m_IconGatherController->dicIcon_Qualifying[name];
}

}  // namespace qianfan
