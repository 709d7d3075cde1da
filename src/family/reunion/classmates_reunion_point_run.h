#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

class ClassmatesReunionController;
class ClassmatesReunionTriggerEvent;

// The player's runner. The rank is settled before the race, which only plays it out: the runner gets into as many
// circles as the rank deserves, while the count of those still in the race falls to the rank.
class ClassmatesReunionPointRun : public Component {
 public:
  ClassmatesReunionPointRun(ClassmatesReunionController* reunion, ClassmatesReunionTriggerEvent& circle);

  void Open(int rank);

 private:
  void OnFrame(float seconds) override;
  void OnFixedStep() override;
  void PlaceAtStart();
  void RunTo(Vec2 target);
  void RunLastStretch(float distance, float seconds);
  void Shrink();
  void CountSurvivors(float seconds);
  void ShowSurvivors(int count);
  void Finish();

  ClassmatesReunionController& m_ClassmatesReunionController;
  ClassmatesReunionTriggerEvent& m_ClassmatesReunionTriggerEvent;

  float descaleTime = 5;  // the seconds from one target to the next
  // The last step of a runner who gets no further.
  float lastDist = 3;
  float speed_CurLastDist = 10;

  int rank_ = 0;
  Vec2 objRunTarget;
  float speed = 0;
  float slack_ = 0;             // this near to the target counts as being there
  bool tag_LastCircle = false;  // the race ends at this target
  bool tag_RunOver = true;

  float curSurvivor = 0;
  // The classmates who drop out: in each stage, in a second, and in the rest of this stage.
  float avgSurvivorInterval = 0;
  float eachSurvivorInterval = 0;
  float curSurvivorInterval = 0;

  ui::Text txSurvivor{this, "txSurvivor"};
  ui::Text txContourLine{this, "txContourLine"};
};

}  // namespace qianfan
