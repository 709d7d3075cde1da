#pragma once

#include "core/hints/popup.h"
#include "online/match/match_result.h"
#include "online/ranked/grade_badge.h"

namespace qianfan {

// The last screen of a ranked life: it counts the points up or down, through a promotion or a demotion.
class QualifyingSettlementLevelMsg : public Screen {
 public:
  QualifyingSettlementLevelMsg(Node* parent, ui::Action leave);

  void SetMsg(const MatchResult& result);
  static void StopSounds();

 private:
  Task SetNumByAdding(const QualifyingSmallLevel* formerSmallLv, int formerIntegral);
  Task Count(const QualifyingSmallLevel* level, int from, int to, float seconds);
  Task PlayLevelChange(const QualifyingSmallLevel* formerSmallLv, const QualifyingSmallLevel* curLv);
  void PlayAniOver();
  void Finish();
  void Leave(const ui::Action& leave);
  void CheckAchievements();

  float setNumTimeInterval = 2;
  bool tag_aniOver = false;
  bool tag_countOver = false;

  ui::Text txTitle{this, "txTitle"};
  ui::Text txWord{this, "txWord"};
  GradeBadge grade{this};
  GradeBar points{this};
  ui::Animator ani{this, "ani"};
  ui::Button btnShare;
  ui::Button Ok_Button;
};

}  // namespace qianfan
