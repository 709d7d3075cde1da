#pragma once

#include <string>

#include "core/hints/popup.h"
#include "online/ranked/grade_badge.h"

namespace qianfan {

// The change of season: one table turns the old grade into the new season's first, the next shows what was paid.
class QualifyingReward : public Node {
 public:
  explicit QualifyingReward(Node* parent);

  // Whether the profile is behind the season that this build runs.
  bool CheckSeasonReward();
  void ShowTable_Lv();

 private:
  void ShowGrade(const QualifyingSmallLevel& level, int points);
  void Inherit();
  void LvChangeMid();
  void LvChangeOver();
  void Ok_Lv();
  void BeginNewSeason();
  void GetTalentPointReward(int count);
  void GetHeirloomReward(int TreasureID, const char* wordsKey);
  void GetWangzheMedalReward();
  void ShowRewardTable(std::string leadIn, std::string picture, std::string name, std::string closing);
  void Ok_Reward();

  bool tag_acrossMulVersion = false;  // more than one season has passed
  int acrossMulVersionTalentPointReward = 500;
  bool tag_isWangzhe = false;  // a medal is still to be shown
  int formerSeason = 0;
  const QualifyingSmallLevel* targetLv = nullptr;

  Popup levelTable{this, "SeasonGradeDialog"};
  ui::Image imgLvLogo{&levelTable, "imgSeasonLogo"};
  ui::Text txLvTitle{&levelTable, "txTitle"};
  ui::Text txLvPreWord{&levelTable, "txPreWord"};
  GradeBadge grade{&levelTable};
  ui::Animator ani{&levelTable, "ani"};
  ui::Button btnInherit{&levelTable, "btnInherit", Click([this] { Inherit(); })};
  ui::Button btnLvOk{&levelTable, "btnOk", Click([this] { Ok_Lv(); })};

  Dialog rewardTable{this, "SeasonRewardDialog"};
  ui::Image imgRewardLogo{&rewardTable, "imgSeasonLogo"};
  ui::Text txRewardTitle{&rewardTable, "txTitle"};
  ui::Text txRewardPreWord{&rewardTable, "txPreWord"};
  ui::Image imgReward{&rewardTable, "imgReward"};
  ui::Text txRewardName{&rewardTable, "txRewardName"};
  ui::Text txContent{&rewardTable, "txContent"};
  ui::Button btnRewardOk{&rewardTable, "btnOk", Click([this] { Ok_Reward(); })};
};

}  // namespace qianfan
