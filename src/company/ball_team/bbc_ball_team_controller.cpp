/*
 * Runs the league of team cards and the player's dealings with them. The list holds every team,
 * while m_BallTeam points at those the player owns. A button on a card arrives as an event, which
 * checks whether business is refused and may open the deal dialog; its confirmation then buys,
 * sells or upgrades. In the yearly round Income has to come before NextYear, because it plays the
 * season whose positions set the new values.
 */
#include "company/ball_team/bbc_ball_team_controller.h"

#include <algorithm>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

bool PayForAttempt(const BBC_BallTeam& card) {
  const Money cost = card.m_BallTeamData.config.upMoney;
  // Cash equal to the cost is enough. On false nothing has been taken.
  if (ThePlayer().money < cost) return false;
  ThePlayer().Pay(cost);
  Sound().PlayCostMoneySound();
  return true;
}

}  // namespace

void BBC_BallTeamController::Init() {
  isFirst = ifNeedTip_UP = true;
  ResetBallTeam();
  // The cards are added one by one after pauses. Each step refers to the table's own record, so
  // the table must not be reloaded before the last has run; AddCard then takes a copy.
  for (const BallTeamData& team : Registry().Ball_Team_Data) startUp.Then(kCardPause, [this, &team] { AddCard(team); });
}

void BBC_BallTeamController::AddCard(BallTeamData team) {
  // Must precede UpdateUI and every formula, which read the team's own constants.
  team.config = *Registry().m_BallTeamConfigData;
  m_BallTeamList.Add(*this, std::move(team)).UpdateUI();
}

void BBC_BallTeamController::Income() {
  // All teams play before any income is worked out, as the income message and the swing use the
  // new position.
  for (BBC_BallTeam* card : m_BallTeamList) card->UpdateNum();
  for (BBC_BallTeam* card : m_BallTeam) card->Income();
}

void BBC_BallTeamController::NextYear() {
  for (BBC_BallTeam* card : m_BallTeamList) card->NextYear();
}

void BBC_BallTeamController::ResetBallTeam() {
  m_BallTeamDeal.Hide();
  // These are plain pointers to cards in the list, so they must go when the list is cleared.
  m_BallTeam.clear();
  m_BallTeamList.Clear();
}

Money BBC_BallTeamController::GetTotalMoney() const {
  Money total = 0;
  for (const BBC_BallTeam* card : m_BallTeam) total = SatAdd(total, card->value());
  return total;
}

int BBC_BallTeamController::GetBestChampionNum() const {
  // The lowest number is the best position: 7 and 3 give 3. The minimum of an empty range is
  // undefined, hence the check.
  return m_BallTeam.empty() ? 0 : std::ranges::min(m_BallTeam, {}, &BBC_BallTeam::GetChampion_Num)->GetChampion_Num();
}

void BBC_BallTeamController::BuyTeamEvent(BBC_BallTeam& card) {
  if (RefusedBusiness()) return;
  if (GetBoughtTeamCount() == Registry().allowCreateBallTeamCount) return m_BBC_BallTeamTip.Init(TipType::OnlyOne);
  m_BallTeamDeal.Init(card, DealType::buy, [this, &card] { BuyBallTeam(card); });
}

void BBC_BallTeamController::BuyBallTeam(BBC_BallTeam& card) {
  if (!card.Buy()) return m_BBC_BallTeamTip.Init(TipType::NotEnoughMoney);
  m_BallTeam.push_back(&card);
  // Recorded for the first purchase since Init, and not again after a sale.
  if (std::exchange(isFirst, false)) FirstBuyRecord(card);
}

void BBC_BallTeamController::FirstBuyRecord(const BBC_BallTeam& card) {
  ThePlayer().addPlayerRecord(Tr("tx_code_BuyTeamRecord", Registry().year, card.m_BallTeamData.teamName));
}

void BBC_BallTeamController::SaleTeamEvent(BBC_BallTeam& card) {
  if (RefusedBusiness()) return;
  if (!card.ifhasBuy) return m_BBC_BallTeamTip.Init(TipType::DontHave);
  m_BallTeamDeal.Init(card, DealType::sale, [this, &card] { SaleBallTeam(card); });
}

void BBC_BallTeamController::SaleBallTeam(BBC_BallTeam& card) {
  card.Sell();
  std::erase(m_BallTeam, &card);
}

void BBC_BallTeamController::UpTeamStatsEvent(BBC_BallTeam& card, TeamStats stats) {
  if (RefusedBusiness()) return;
  if (!card.ifhasBuy) return m_BBC_BallTeamTip.Init(TipType::DontHave);
  if (!ifNeedTip_UP) return UpTeamStats(card, stats);
  m_BallTeamDeal.Init(card, stats, [this, &card, stats] {
    UpTeamStats(card, stats);
    // Read after the attempt, so the choice in the dialog takes effect from the next press.
    ifNeedTip_UP = m_BallTeamDeal.ifNeedTip();
  });
}

void BBC_BallTeamController::UpTeamStats(BBC_BallTeam& card, TeamStats stats) {
  // Checked before paying, so a rating that can't rise costs nothing.
  if (!card.CanRise(stats)) return;
  if (!PayForAttempt(card)) return m_BBC_BallTeamTip.Init(TipType::NotEnoughMoney);
  card.AddBallTeamStats(stats);
}

void BBC_BallTeamController::ContinuousUpTeamStats(BBC_BallTeam& card, TeamStats stats) {
  if (!card.CanRise(stats)) return;
  // One check of CanRise is enough, because a failed attempt leaves the rating as it was. With
  // 1,200,000 in cash and a cost of 500,000, two failures end the loop and bring up the tip.
  while (PayForAttempt(card)) {
    if (card.AddBallTeamStats(stats)) return;
  }
  m_BBC_BallTeamTip.Init(TipType::ContinuousUpgradeFailed);
}

void BBC_BallTeamController::UpResultTip(TeamStats stats, float oldRating, float newRating) {
  m_BBC_BallTeamTip.Init(stats, oldRating, newRating);
  Sound().PlayBBCUpSuccessSound();
}

void BBC_BallTeamController::CloseAllIntroduce(const BBC_BallTeam& except) {
  for (BBC_BallTeam* card : m_BallTeamList) {
    if (card != &except) card->CloseMyIntroduce();
  }
}

}  // namespace qianfan
