#pragma once

#include "core/hints/popup.h"
#include "online/match/match_result.h"
#include "online/match/participant_row.h"
#include "online/match/qualifying_settlement_level_msg.h"

namespace qianfan {

// The end of a ranked life: it turns the final order into points, and shows both with the life's talent points.
class QualifyingSettlementController : public Screen {
 public:
  explicit QualifyingSettlementController(Node* parent);

  // As a match begins, the last place's points are taken: whoever quits the game does not get them back.
  void SubIntegralOnStarting();
  void SetMsg();
  // Pays what the player's place makes of a life's talent points.
  void AwardTalentPoints(int lifePoints);
  // At the reset for a new life.
  void ResetData();

  bool tag_PlayFullGame = false;  // the life reached its retirement age

  // For development.
  bool tag_testAddLvPoint = false;
  int testAddLvPointCount = 0;
  bool tag_testIgnorePlayFullGame = false;

 private:
  void OnCreate() override;
  void ManageIntegral();
  void WriteTalentPointReward(int count);
  void WriteDoubleTalentPointReward();
  void ShowBtn();
  void AfterShareOrAd();
  void ShareOrAdReward();
  void BeforeShare();
  void AfterShare();
  void ShowLevelMsg();

  int subIntegral = 0;
  int defaultTalentPoint = 0;
  MatchResult result_;

  ui::Text txTotal{this, "txTotal"};
  ui::List<QualifyingSettlementPerson> rows{this, "rows"};
  ui::Text txTalentPoint{this, "txTalentPoint"};
  Node buttons{this, "buttons"};
  ui::Button objBtnOk{&buttons, "objBtnOk", Click([this] { ShowLevelMsg(); })};
  ui::Button objBtnDoubleAd{&buttons, "objBtnDoubleAd"};
  ui::Button objBtnDoubleShare{&buttons, "objBtnDoubleShare", {}, kHidden};
  ui::Button objBtnNormalShare{&buttons, "objBtnNormalShare"};
  ui::Button btnRecord{&buttons, "btnRecord"};
  QualifyingSettlementLevelMsg levelMsg;
};

}  // namespace qianfan
