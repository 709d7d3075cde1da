/*
 * Shows one team as a card and carries its ratings, position and ownership through a life. Presses
 * go to the controller, which checks and takes the money and then calls back into AddBallTeamStats
 * for the attempt itself. Each year the card goes through UpdateNum, then Income if the player
 * owns it, then NextYear; Income and NextYear both read the position that UpdateNum left. Whatever
 * changes the ratings or the position has to refresh the value and the texts as well.
 */
#include "company/ball_team/bbc_ball_team.h"

#include <utility>

#include "company/ball_team/bbc_ball_team_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

constexpr Color kOwnTitleTint{255, 255, 255};
constexpr Color kOthersTitleTint{163, 144, 144};

}  // namespace

BBC_BallTeam::BBC_BallTeam(Node* parent, BBC_BallTeamController& controller, BallTeamData team)
    : BusinessCard(parent, "BBC_BallTeam", "TeamDetail"), m_BallTeamData(std::move(team)), m_controller(controller) {}

void BBC_BallTeam::CloseOtherIntroduces() { m_controller.CloseAllIntroduce(*this); }

void BBC_BallTeam::OnBuy() { m_controller.BuyTeamEvent(*this); }

void BBC_BallTeam::OnSale() { m_controller.SaleTeamEvent(*this); }

void BBC_BallTeam::UpdateUI() {
  ShowName(m_BallTeamData.teamName);
  ShowValue(PriceText(value()));
  ShowStanding();
  Offer(!ifhasBuy, ifhasBuy);
  // NextYear comes through here too, so on an owned card the continuous mode ends with the year.
  if (ifhasBuy) tag_continuouslyUpGrade = false;
  m_BBC_Team_Introduce.UpdateUI();
  m_BBC_Team_Introduce.RefreshData();
}

void BBC_BallTeam::ShowStanding() {
  const std::string& league = m_BallTeamData.league_Name;
  const bool champion = GetChampion_Num() == 1;
  // First place swaps the position line for the title. The texts and the tint then tell the
  // player's own team from another's.
  objStanding.SetActive(!champion);
  leagueName_Text.SetRichText(InCardColour(league));
  numTip_Text.SetText(ifhasBuy ? Tr("tx_code_numTip_Buy") : Tr("tx_code_numTip_NotBuy"));
  num_Text.SetRichText(InCardColour(ToText(GetChampion_Num())));
  champion_Obj.SetActive(champion);
  champion_Obj.SetColor(ifhasBuy ? kOwnTitleTint : kOthersTitleTint);
  champion_Text.SetText(ifhasBuy ? Tr("tx_code_champion_Buy", league) : Tr("tx_code_champion_NotBuy", league));
}

void BBC_BallTeam::AddBallTeamStatsEvent(TeamStats stats) {
  if (!tag_continuouslyUpGrade) return m_controller.UpTeamStatsEvent(*this, stats);
  if (m_controller.ifCanUpTeamStats()) m_controller.ContinuousUpTeamStats(*this, stats);
}

void BBC_BallTeam::LongPressAddBallTeamStatsEvent(TeamStats stats) {
  // A long press spends without a question, so it does nothing while the player still wants to be
  // asked.
  if (!m_controller.ifNeedTip_UP) m_controller.UpTeamStats(*this, stats);
}

bool BBC_BallTeam::CanRise(TeamStats stats) const {
  const float rating = m_BallTeamData.rating(stats);
  const std::vector<int>& chances = m_BallTeamData.config.upRateList;
  // Keeps the index below in range: a rating under 1 would give a negative one. Fractions are cut
  // off, so 4.5 uses the chance for 4, at index 3. A negative chance in the table blocks the
  // upgrade.
  if (rating < 1 || rating >= MaxValue || TruncToInt(rating) > std::ssize(chances)) return false;
  return chances[TruncToInt(rating) - 1] >= 0;
}

// A draw that equals the chance succeeds too, so even a chance of 0 is one in a hundred.
bool BBC_BallTeam::WhetherUp(TeamStats stats) const {
  // Also guards the lookup that follows.
  if (!CanRise(stats)) return false;
  return RandomInt(0, 100) <= m_BallTeamData.config.upRateList[TruncToInt(m_BallTeamData.rating(stats)) - 1];
}

bool BBC_BallTeam::AddBallTeamStats(TeamStats stats) {
  if (!WhetherUp(stats)) {
    // In continuous mode failures stay silent, since many may follow each other in one press. The
    // controller shows a single tip if the money runs out.
    if (!tag_continuouslyUpGrade) m_BBC_Team_Introduce.ShowFailure(stats);
    return false;
  }
  float& rating = m_BallTeamData.rating(stats);
  // The reference now holds the new rating and the copy the old one; the tip needs both.
  const float before = rating++;
  // The value depends on the ratings, so it is recalculated at once instead of at the year's end.
  UpdateTeamValue();
  m_BBC_Team_Introduce.UpdateUI();
  m_BBC_Team_Introduce.RefreshData();
  m_controller.UpResultTip(stats, before, rating);
  return true;
}

void BBC_BallTeam::UpdateTeamValue() {
  m_BallTeamData.UpdateTeamValue();
  ShowValue(PriceText(value()));
}

void BBC_BallTeam::Income() {
  Player& player = ThePlayer();
  const BallTeamData& team = m_BallTeamData;
  Money advertising = team.GetADIncome();
  // Applied before the message is built, so that the sum shown is the sum earned.
  if (player.tag_upBallTeamIncomeRate) {
    advertising = RoundToLong(static_cast<double>(advertising) * player.upBallTeamIncomeRate);
  }
  const Money tickets = team.GetTicketsIncome();

  std::string message =
      Tr("tx_code_TeamIncomTip", team.teamName, team.league_Name, team.champion_Num, advertising, tickets);
  const float swing = team.IndustrySwing();
  // The message mentions the swing only to a player with an industry and when there is one, but
  // the swing itself is passed on below in any case.
  if (player.ifHasIndustryForAppointment() && swing != 0) {
    message += swing > 0 ? Tr("tx_code_resultByChampionUp") : Tr("tx_code_resultByChampionDown");
  }
  player.RefreshIndustryVix(swing);
  player.Earn(SatAdd(advertising, tickets));
  Hints().ShowBBCIncome(message, BBCHint::BBC_Normal, true);
}

void BBC_BallTeam::NextYear() {
  m_BallTeamData.UpdateTeamValue();
  // The exchange must stay last. It uses up the flag, and a title won before the player owned the
  // team would otherwise cost the record of the first one won as owner.
  if (ifhasBuy && GetChampion_Num() == 1 && std::exchange(isFirstChampion, false)) RecordTitle();
  UpdateUI();
}

void BBC_BallTeam::RecordTitle() {
  const BallTeamData& team = m_BallTeamData;
  ThePlayer().addPlayerRecord(Tr("tx_code_ChampionRecord", Registry().year, team.teamName, team.league_Name));
  Achievements().LeagueChampion(true, team.league_Name, team.league_Type);
}

}  // namespace qianfan
