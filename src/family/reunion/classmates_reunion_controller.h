#pragma once

#include <string>

#include "core/hints/popup.h"
#include "family/reunion/classmates_reunion_point_run.h"
#include "family/reunion/classmates_reunion_trigger_event.h"
#include "family/reunion/reunion_ranking.h"

namespace qianfan {

// Every ten years a hundred classmates compare one thing, and the best quarter gain reputation.
class ClassmatesReunionController : public Popup {
 public:
  explicit ClassmatesReunionController(Node* parent) : Popup(parent, "ReunionDialog") {}

  // At the start of a life.
  void Init();
  bool IsDue() const;

  // What it takes to get into the current circle.
  std::string GetContourLineValue() const;
  // At the end of the race: the result and its reward.
  void ShowRankMsg();

 private:
  void OnActivate() override;
  void OnDeactivate() override { m_ClassmatesReunionTriggerEvent.marks.Clear(); }
  void OnClickClose() override;
  void SetRate();
  void RollType();
  void SetRanking();
  void RollBg();
  void OpenShow();

  ReunionRanking ranking_;
  int allWeight = 0;
  const ClassmatesReunionTypeData* curType = nullptr;
  int curRanking = -1;

  ui::Text txContentCompare{this, "txContentCompare"};
  ui::Text txContentResult{this, "txContentResult"};
  ui::Text txMidContent{this, "txMidContent"};
  ui::Image imgRunBg{this, "imgRunBg"};
  ClassmatesReunionTriggerEvent m_ClassmatesReunionTriggerEvent{this};
  ClassmatesReunionPointRun m_ClassmatesReunionPointRun{this, m_ClassmatesReunionTriggerEvent};
};

}  // namespace qianfan
