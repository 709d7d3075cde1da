#pragma once

#include "engine/scene/component.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {

// The hub of the ranked season: it holds the player's grade.
class QualifyingController : public Component {
 public:
  explicit QualifyingController(Node* parent);

  // Once every table is read.
  void Init();
  // Whenever the family level has changed.
  void CheckUnlockQualifying();
  // Finds the grade that the points reach, and saves both. Returns whether it is the next one up.
  bool UpdateLocalQualifyingMsg();

  int targetSeason;  // the season that this build runs
  int unlockQualifyingLv = 20;
  // Null until `Init`.
  const QualifyingSmallLevel* curLv = nullptr;
  int curIntegral = 0;
};

}  // namespace qianfan
