#pragma once

#include "company/ball_team/bbc_ball_team_controller.h"
#include "company/bbc_controller.h"
#include "company/mine/bbc_coal_mine_controller.h"
#include "company/trade/bbc_ftrade_controller.h"
#include "support/life_test.h"

namespace qianfan {

// The game with two teams, which the small tables leave out because every season draws for every team.
// 江城 (1,000,000) always comes fifth. 雾港 (2,000,000) is just strong enough to win, and has ratings of 10 and 0.
class CompanyTest : public LifeTest {
 protected:
  static constexpr Money kCash = 150'000'000;

  CompanyTest() {
    // A title raises the owner's industry by a half and a fifth place lowers it by a tenth.
    const std::string swings = "0.5,0,0,0,-0.1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    UseTable("BallTeam_data", Format("teams\n江城,1,2,3,4,5,1000000,1000000,20,20,中国联赛,{0},1001\n"
                                     "雾港,10,0,4,4,4,2000000,2000000,20,22,英格兰联赛,{0},1002",
                                     swings));
  }

  // From the first year of a life, without letting a year pass.
  void EnterCompany() {
    ThePlayer().money = kCash;
    DismissAll();
    company().BBC_Button.PlayShowBBCAnimation();
    Press("BBC_Button");
  }

  // Each leaves the detail panel open.
  void BuyTeam(int row) { Deal(Format("m_BallTeamList/{0}/buy_Button", row), "buyButton"); }
  void BuyMine(int row) {
    Deal(Format("m_CoalMineList/{0}/buy_Button", row), "buyButton");
    while (Top().name() != "MineDetail" && Dismiss()) continue;
  }
  void Deal(std::string_view offer, std::string_view answer) {
    Press(offer);
    Press(answer);
  }

  static BBCController& company() { return *Registry().m_BBCController; }
  static BBC_BallTeamController& teams() { return company().m_BallTeamController; }
  static BBC_CoalMineController& mines() { return company().m_CoalMineController; }
  static BBC_FTradeController& trade() { return company().m_FTradeController; }
};

}  // namespace qianfan
