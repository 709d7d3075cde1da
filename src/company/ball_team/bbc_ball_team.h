#pragma once

#include "company/ball_team/ball_team_data.h"
#include "company/ball_team/bbc_team_introduce.h"
#include "company/business_card.h"

namespace qianfan {

class BBC_BallTeamController;

// A team's card, and the team's state in this life.
class BBC_BallTeam : public BusinessCard {
 public:
  // The highest rating.
  static constexpr int MaxValue = 10;

  BBC_BallTeam(Node* parent, BBC_BallTeamController& controller, BallTeamData team);

  Money value() const override { return m_BallTeamData.buyMoney; }
  void UpdateUI() override;

  // A press on a rating's button, and a long press.
  void AddBallTeamStatsEvent(TeamStats stats);
  void LongPressAddBallTeamStatsEvent(TeamStats stats);
  bool CanRise(TeamStats stats) const;
  // One attempt, which has been paid for. Returns whether the rating rose.
  bool AddBallTeamStats(TeamStats stats);

  // The year: the season, the owner's income from it, and then the team's new value.
  void UpdateNum() { m_BallTeamData.UpdateChampionNum(); }
  void Income();
  void NextYear();
  int GetChampion_Num() const { return m_BallTeamData.champion_Num; }

  BallTeamData m_BallTeamData;
  bool tag_continuouslyUpGrade = false;  // a press keeps trying until it succeeds

 private:
  void CloseOtherIntroduces() override;
  void OnBuy() override;
  void OnSale() override;

  bool WhetherUp(TeamStats stats) const;
  void UpdateTeamValue();
  void RecordTitle();
  void ShowStanding();

  BBC_BallTeamController& m_controller;
  bool isFirstChampion = true;

  Node objStanding{this, "objStanding"};
  ui::Text leagueName_Text{&objStanding, "leagueName_Text"};
  ui::Text numTip_Text{&objStanding, "numTip_Text"};
  ui::Text num_Text{&objStanding, "num_Text"};
  Node champion_Obj{this, "champion_Obj"};
  ui::Text champion_Text{&champion_Obj, "champion_Text"};
  BBC_Team_Introduce m_BBC_Team_Introduce{&obj_introduce, *this};
};

}  // namespace qianfan
