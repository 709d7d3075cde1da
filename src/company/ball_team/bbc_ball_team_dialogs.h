#pragma once

#include <string>

#include "company/ball_team/ball_team_data.h"
#include "company/business.h"
#include "company/business_card.h"

namespace qianfan {

class BBC_BallTeam;

// Asks before a team is bought, sold or upgraded.
class BBC_BallTeamDeal : public BusinessDeal {
 public:
  explicit BBC_BallTeamDeal(Node* parent) : BusinessDeal(parent, "TeamDeal") {}

  void Init(const BBC_BallTeam& card, DealType type, ui::Action onConfirm);
  void Init(const BBC_BallTeam& card, TeamStats stats, ui::Action onConfirm);
  // The player has not ticked the question off.
  bool ifNeedTip() const { return !needTipToggle.selected(); }

  // In whole units of the largest that fits; "" below ten thousand.
  static std::string GetStringMoney(Money money);

 private:
  ui::Button upButton{&answers, "upButton"};
  ui::Toggle needTipToggle{this, "needTipToggle"};
};

class BBC_BallTeamTip : public MessagePanel {
 public:
  explicit BBC_BallTeamTip(Node* parent) : MessagePanel(parent, "BBC_BallTeamTip", "bad") {}

  void Init(TipType type);
  // An upgrade has succeeded.
  void Init(TeamStats stats, float oldRating, float newRating);
};

}  // namespace qianfan
