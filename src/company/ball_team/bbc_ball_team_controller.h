#pragma once

#include <vector>

#include "company/ball_team/bbc_ball_team.h"
#include "company/ball_team/bbc_ball_team_dialogs.h"
#include "company/business.h"

namespace qianfan {

// The company's ball teams. All of them play every year, whoever owns them.
class BBC_BallTeamController : public Business {
 public:
  explicit BBC_BallTeamController(Node* parent) : Business(parent, "TeamsPage") {}

  void Init();
  void Income();
  void NextYear();
  void ResetBallTeam();

  Money GetTotalMoney() const;
  int GetBoughtTeamCount() const { return static_cast<int>(m_BallTeam.size()); }
  // The best position among the player's teams; 0 without one.
  int GetBestChampionNum() const;

  // What the cards' buttons lead to.
  void BuyTeamEvent(BBC_BallTeam& card);
  void SaleTeamEvent(BBC_BallTeam& card);
  void UpTeamStatsEvent(BBC_BallTeam& card, TeamStats stats);
  bool ifCanUpTeamStats() const { return !RefusedBusiness(); }
  // One attempt, or as many as it takes and the cash allows.
  void UpTeamStats(BBC_BallTeam& card, TeamStats stats);
  void ContinuousUpTeamStats(BBC_BallTeam& card, TeamStats stats);
  void UpResultTip(TeamStats stats, float oldRating, float newRating);
  void CloseAllIntroduce(const BBC_BallTeam& except);

  bool ifNeedTip_UP = true;  // ask before an upgrade
  ui::List<BBC_BallTeam> m_BallTeamList{this, "m_BallTeamList"};

 private:
  void AddCard(BallTeamData team);
  void BuyBallTeam(BBC_BallTeam& card);
  void FirstBuyRecord(const BBC_BallTeam& card);
  void SaleBallTeam(BBC_BallTeam& card);

  std::vector<BBC_BallTeam*> m_BallTeam;  // the player's, in the order of purchase
  bool isFirst = true;                    // none has been bought in this life

  BBC_BallTeamDeal m_BallTeamDeal{this};
  BBC_BallTeamTip m_BBC_BallTeamTip{this};
};

}  // namespace qianfan
