#pragma once

#include <map>

#include "company/trade/trade_tables.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class BBC_FTradeController;

// An area's button, and the state of its market in this life.
class BBC_FTradeArea : public ui::Button {
 public:
  BBC_FTradeArea(Node* parent, BBC_FTradeController& controller, AreaType type);

  // Takes its row of the table. An area without one is not offered.
  void MatchAreaOriData();
  // Back to the table's figures.
  void Init();
  // The player's money enlarges the market that it goes into. A negative amount is taken out.
  void Invest(Money amount);
  // The player's share, in percent, after such an investment.
  float ProportionAfter(Money amount) const;

  // A year of the market, in three steps that all areas must take together. The game does not run them.
  void NextYear_Part1();
  void NextYear_Part2() { AssetFlow(); }
  void NextYear_Part3();

  const AreaType areaType;
  BBC_FTradeAreaData areaData_origin;
  float curUpRate = 0;  // percent
  Money curMarketShare = 0;
  Money marketShareChange = 0;  // over the last year
  std::int64_t curCompetition = 0;
  Money playerInvest = 0;
  float proportion = 0;  // the player's share, in percent
  bool tag_invested = false;

 private:
  void ShowMsg();
  void CheckFlagShowing();
  void CalProportion() { proportion = ProportionAfter(0); }
  void ShowUpRate();

  void UpdateUpRate();
  void CompareUpRate();
  void AssetFlow();
  void Annexation();
  void NaturalGrow();

  BBC_FTradeController& m_BBC_FTradeController;
  Money formerMarketShare = 0;  // at the start of the year
  std::int64_t competitionCoefficient = 0;
  std::map<AreaType, float> dicUpRateDifference;  // by how much the others grow faster

  ui::Image icon{this, "icon"};
  ui::Text txName{this, "txName"};
  ui::Text txUpRate{this, "txUpRate"};
  Node imgFlag{this, "imgFlag", kHidden};
};

}  // namespace qianfan
