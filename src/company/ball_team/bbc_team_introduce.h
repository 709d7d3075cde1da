#pragma once

#include <vector>

#include "company/ball_team/ball_team_data.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class BBC_BallTeam;

// Repeats an attempt at an upgrade while its button is held.
class LongPressEventTrigger : public Component {
 public:
  LongPressEventTrigger(Node* parent, ui::Button& button, BBC_BallTeam& team, TeamStats stats);

 private:
  Task RepeatWhileHeld();

  float durationThreshold = 0.5f;
  ui::Button& button_;
  BBC_BallTeam& ballTeam;
  TeamStats teamStats;
};

// One rating on a team's detail panel.
class RatingRow : public Node {
 public:
  RatingRow(Node* parent, BBC_BallTeam& team, TeamStats stats);

  const TeamStats stats;
  ui::Text txRating{this, "txRating"};
  ui::Button btnUpgrade;
  ui::Animator upFail_obj{this, "upFail_obj"};

 private:
  ui::Text txName{this, "txName"};
  LongPressEventTrigger longPress_;
};

// A team's five ratings, as a radar chart and as rows, and the two ways of raising them.
class BBC_Team_Introduce : public Node {
 public:
  BBC_Team_Introduce(Node* parent, BBC_BallTeam& team);

  // Which upgrades are on offer, and in which mode.
  void UpdateUI();
  // The ratings themselves.
  void RefreshData();
  void ShowFailure(TeamStats stats);

 private:
  void ChangeUpgradeMode();

  BBC_BallTeam& m_BBC_BallTeam;
  ui::List<RatingRow> ratings{this, "ratings"};
  ui::Chart RadarMap1{this, "RadarMap1"};
  ui::Button objBtnModeChange{this, "objBtnModeChange", [this] { ChangeUpgradeMode(); }};
  ui::Text txUpgrade{&objBtnModeChange, "txUpgrade"};
};

}  // namespace qianfan
