#pragma once

#include <string>

#include "engine/scene/widgets.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {

class QualifyingMsgController;
class QualifyingReward;
class QualifyingSettlementController;
class RankedFrame;
class RankedTab;

// The hub of the ranked season: it holds the player's grade and the season's screens.
class QualifyingController : public Component {
 public:
  QualifyingController(Node* parent, ui::Button& rankedButton, Node& gameScreen);

  // Once every table is read.
  void Init();
  // Whenever the family level has changed.
  void CheckUnlockQualifying();
  void CheckShowWangzheMedal();
  // The title menu's ranked button.
  void ShowSelectTab();
  // As a ranked life begins, and at the end of each of its years.
  void InitMsg();
  void NextYear();

  // Finds the grade that the points reach, and saves both. Returns whether it is the next one up.
  bool UpdateLocalQualifyingMsg();
  int PointsInGrade() const { return curIntegral - curLv->selfLevelPoint; }

  // Names of pictures; "" where there is none.
  static std::string GetSeasonLogo(int num);
  static std::string GetWanzheMedal();

  // For development.
  static void ShowQualifyingLvInMain();
  static void ShowQualifyingLvInGame();
  // Returns the caption for its button.
  std::string IgnoreRunFullGame();
  void Test_ResetGrade() { Test_ToTargetLv(0); }
  void Test_BackToTargetSeason(int num);
  void Test_ToTargetLv(int integral);
  bool tag_testQualifying = false;
  bool tag_testRewardSeason = false;
  int testSeasonNum = 2;

  int targetSeason;  // the season that this build runs
  int unlockQualifyingLv = 20;
  // Null until `Init`.
  const QualifyingSmallLevel* curLv = nullptr;
  int curIntegral = 0;

  QualifyingMsgController& m_QualifyingMsgController;
  QualifyingSettlementController& m_QualifyingSettlementController;
  RankedFrame& frame;

 private:
  void OnCreate() override;

  QualifyingReward& m_QualifyingReward;
  RankedTab& tab_;
  Node& objLock;
  ui::Image& imgKing;
  ui::Image& imgMedal;
};

QualifyingController& Ranked();

}  // namespace qianfan
