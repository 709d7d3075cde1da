/*
 * Holds the state of one area's market and works out the player's share of it. Invest changes the
 * holding and the market by the same amount, then refreshes share and flag. A year's three parts
 * build on each other across areas: the first fixes the size from which outflows are reckoned, the
 * second moves money straight into the other areas' markets, and the third needs those flows
 * finished to measure the change and apply growth.
 */
#include "company/trade/bbc_ftrade_area.h"

#include <algorithm>

#include "company/trade/bbc_ftrade_controller.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"

namespace qianfan {
namespace {

double OutflowRate(float upRateDifference) {
  for (const BBC_FTradeAssetStreamData& row : Registry().BBC_FTradeAssetStreamData_data) {
    // The rows descend, so the first match is the highest threshold reached: with rows at 10 and
    // 5, a difference of 7 takes the rate of the row at 5.
    if (row.upRateDifference <= upRateDifference) return row.assetOutRate;
  }
  return 0;
}

}  // namespace

BBC_FTradeArea::BBC_FTradeArea(Node* parent, BBC_FTradeController& controller, AreaType type)
    : Button(parent, "BBC_FTradeArea", Click([this] { ShowMsg(); })),
      areaType(type),
      m_BBC_FTradeController(controller) {}

// Must run before Init, which copies its figures from the row kept here.
void BBC_FTradeArea::MatchAreaOriData() {
  const BBC_FTradeAreaData* row = Registry().BBC_FTradeAreaData_data.Find(areaType);
  SetActive(row != nullptr);
  if (!row) return;
  areaData_origin = *row;
  competitionCoefficient = Registry().FTradeCompetitionCoefficient;
  icon.SetSprite("trade_area_" + ToText(row->ID));
}

void BBC_FTradeArea::Init() {
  playerInvest = 0;
  proportion = 0;
  curUpRate = areaData_origin.upRate_default;
  curMarketShare = formerMarketShare =
      SatMul(areaData_origin.marketShare_default, areaData_origin.marketShare_coefficient);
  curCompetition = areaData_origin.competition_default;
  txName.SetText(areaData_origin.name);
  ShowUpRate();
  CheckFlagShowing();
}

void BBC_FTradeArea::Invest(Money amount) {
  playerInvest = SatAdd(playerInvest, amount);
  curMarketShare = SatAdd(curMarketShare, amount);
  CalProportion();
  CheckFlagShowing();
}

float BBC_FTradeArea::ProportionAfter(Money amount) const {
  // Holding 10 in a market of 100 and adding 10 gives 20 / 110, or about 18.2 percent, as the
  // money counts on both sides.
  const auto share = static_cast<double>(SatAdd(playerInvest, amount));
  return Finite<float>(share / static_cast<double>(SatAdd(curMarketShare, amount)) * 100);
}

void BBC_FTradeArea::ShowMsg() { m_BBC_FTradeController.m_BBC_FTradeMsg.ShowMsg(*this); }

void BBC_FTradeArea::CheckFlagShowing() {
  tag_invested = playerInvest != 0;
  imgFlag.SetActive(tag_invested);
}

void BBC_FTradeArea::ShowUpRate() { txUpRate.SetText(ToText(curUpRate) + "%"); }

void BBC_FTradeArea::NextYear_Part1() {
  UpdateUpRate();
  formerMarketShare = curMarketShare;
  CompareUpRate();
}

void BBC_FTradeArea::NextYear_Part3() {
  marketShareChange = SatSub(curMarketShare, formerMarketShare);
  CalProportion();
  Annexation();
  NaturalGrow();
  ShowUpRate();
}

void BBC_FTradeArea::UpdateUpRate() {
  curUpRate += static_cast<float>(RandomInt(areaData_origin.upRate_min, areaData_origin.upRate_max));
}

void BBC_FTradeArea::CompareUpRate() {
  for (const auto& [type, other] : m_BBC_FTradeController.dicAreas) {
    if (other != this) dicUpRateDifference[type] = std::max(other->curUpRate - curUpRate, 0.0f);
  }
}

// Money goes where the growth is.
void BBC_FTradeArea::AssetFlow() {
  for (const auto& [type, difference] : dicUpRateDifference) {
    BBC_FTradeArea& other = *m_BBC_FTradeController.dicAreas.at(type);
    // The base is the size at the start of the year, so the amount does not depend on the order in
    // which areas flow. A size of 1000 at a rate of 0.02 moves 20.
    const Money flow = RoundToLong(static_cast<double>(formerMarketShare) * OutflowRate(difference));
    curMarketShare = SatSub(curMarketShare, flow);
    other.curMarketShare = SatAdd(other.curMarketShare, flow);
  }
}

// Newcomers sharpen the competition, which a large share stands up to better.
void BBC_FTradeArea::Annexation() {
  if (curMarketShare != 0) curCompetition += SatMul(marketShareChange, competitionCoefficient) / curMarketShare;
  const float clout = RandomReal(1, proportion * 50);
  const auto luck = static_cast<float>(RandomInt(0, 51));
  // Each point moves the share by a thousandth of itself: clout 100, luck 20 and competition 20
  // turn 10 percent into 11.
  proportion *= 1 + (clout + luck - static_cast<float>(curCompetition)) / 1000;
}

void BBC_FTradeArea::NaturalGrow() {
  curMarketShare = RoundToLong((1 + curUpRate / 100) * static_cast<double>(curMarketShare));
  // Uses the market already grown: 10 percent of 1000 grown by 5 percent is 105.
  playerInvest = RoundToLong(proportion / 100 * static_cast<double>(curMarketShare));
}

}  // namespace qianfan
