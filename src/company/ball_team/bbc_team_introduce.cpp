/*
 * Shows a team's ratings as rows and as a radar chart, and passes requests for upgrades on to the
 * team. A tap on a row's button makes one attempt, while holding it runs a task that repeats
 * attempts. UpdateUI sets which buttons show and in which mode, and RefreshData sets the numbers,
 * so a change to both needs both calls. The mode is the team's tag_continuouslyUpGrade, which the
 * hold task, the buttons and the mode switch share.
 */
#include "company/ball_team/bbc_team_introduce.h"

#include <string>
#include <utility>

#include "company/ball_team/bbc_ball_team.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr float kFailureSeconds = 0.9f;

}  // namespace

LongPressEventTrigger::LongPressEventTrigger(Node* parent, ui::Button& button, BBC_BallTeam& team, TeamStats stats)
    : Component(parent, "LongPressEventTrigger"), button_(button), ballTeam(team), teamStats(stats) {
  // A new press stops the task of the one before, so one button never has two loops running.
  button.onPointerDown.Add([this] {
    StopAllTasks();
    StartTask(RepeatWhileHeld());
  });
}

// A press that was interrupted, by a notice or by the button's going, does not take up again.
Task LongPressEventTrigger::RepeatWhileHeld() {
  // Waiting first leaves a short tap to the button's own action. Held for 1.2 seconds, the button
  // makes attempts here at about 0.5 and 1.0.
  co_await Wait(durationThreshold);
  while (button_.held() && !ballTeam.tag_continuouslyUpGrade) {
    ballTeam.LongPressAddBallTeamStatsEvent(teamStats);
    // The attempt may itself end the hold, so this is asked again before another interval is
    // waited out.
    if (!button_.held()) break;
    co_await Wait(durationThreshold);
  }
}

RatingRow::RatingRow(Node* parent, BBC_BallTeam& team, TeamStats stats)
    : Node(parent, "RatingRow"),
      stats(stats),
      btnUpgrade(this, "btnUpgrade",
                 [&team, stats] {
                   team.AddBallTeamStatsEvent(stats);
                   Sound().PlayOnClickButtonSound();
                 }),
      longPress_(this, btnUpgrade, team, stats) {
  txName.SetText(NameOf(stats));
  upFail_obj.Define("fail", kFailureSeconds);
}

BBC_Team_Introduce::BBC_Team_Introduce(Node* parent, BBC_BallTeam& team)
    : Node(parent, "BBC_Team_Introduce"), m_BBC_BallTeam(team) {
  std::vector<std::string> names;
  for (const TeamStats stats : kTeamStats) {
    ratings.Add(team, stats);
    names.push_back(NameOf(stats));
  }
  RadarMap1.SetLabels(std::move(names));
}

void BBC_Team_Introduce::UpdateUI() {
  const BBC_BallTeam& team = m_BBC_BallTeam;
  const bool continuous = team.tag_continuouslyUpGrade;
  objBtnModeChange.SetActive(team.ifhasBuy);
  objBtnModeChange.SetSelected(continuous);
  txUpgrade.SetText(continuous ? Tr("tx_ui_coutinouslyUpgrade") : Tr("tx_ui_oridinaryUpgrade"));
  for (RatingRow* row : ratings) {
    row->btnUpgrade.SetActive(team.ifhasBuy && team.CanRise(row->stats));
    row->btnUpgrade.SetSelected(continuous);
  }
}

void BBC_Team_Introduce::RefreshData() {
  std::vector<double> radarfour;
  for (RatingRow* row : ratings) {
    const float rating = m_BBC_BallTeam.m_BallTeamData.rating(row->stats);
    row->txRating.SetText(ToText(rating));
    // The chart takes shares of MaxValue: a rating of half the maximum is drawn at 0.5.
    radarfour.push_back(rating / BBC_BallTeam::MaxValue);
  }
  RadarMap1.SetValues(std::move(radarfour));
}

void BBC_Team_Introduce::ShowFailure(TeamStats stats) {
  // The enum's value serves as the row's index, so kTeamStats must list the stats in the order of
  // their values, from 0.
  ratings[static_cast<std::size_t>(stats)].upFail_obj.Play("fail");
}

void BBC_Team_Introduce::ChangeUpgradeMode() {
  m_BBC_BallTeam.tag_continuouslyUpGrade = !m_BBC_BallTeam.tag_continuouslyUpGrade;
  UpdateUI();
  Sound().PlayOnClickButtonSound();
}

}  // namespace qianfan
