#pragma once

#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

// The rows of these four tables ascend; the last one that a value reaches applies.

struct InHospitalRate {
  int ID = 0;
  int hp = 0;
  int rate = 0;  // percent
};

struct TriggerReputationEventRate {
  int ID = 0;
  int reputation = 0;
  int rate = 0;  // percent
};

struct ReputationEvent {
  int ID = 0;
  int reputation = 0;
  Money money = 0;
  std::string words;
};

struct ScienceTreePoint {
  int ID = 0;
  Money judgeValue = 0;
  int point = 0;
};

void LoadBaseData();
void LoadHealthData();
void LoadTriggerReputarionEventRateData();
void LoadReputarionEventData();
void LoadRemarkJudgeData();
void LoadRemarkContentData();
void LoadScienceTree_Point_Data();
// Appends one of the nine lists of words that are refused as a name; the first starts afresh.
void LoadSensitiveWordsEvent(int dataNo);

}  // namespace qianfan
