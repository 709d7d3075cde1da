#pragma once

#include "economy/spending/i_payment.h"

namespace qianfan {

// The casino. Every bet of a life is larger than the one before, whether that was won or lost.
class Payment_Recreation_Gambling : public Node {
 public:
  explicit Payment_Recreation_Gambling(Node* parent) : Node(parent, "Casino") {}

  void ResetRoundNum();
  int GetContinuouslyFailCount() const { return continuouslyFailCount; }

 private:
  void ShowGamblingMsg();
  void Sure();
  void PlayRound();
  bool RollWin() const;
  Money Bet() const;
  // Includes the stake.
  Money Payout() const;

  float roundNum = 0;  // bets placed in this life
  int continuouslyFailCount = 0;

  ui::Button btnCasino{this, "btnCasino", Click([this] { ShowGamblingMsg(); })};
  Popup objGamblingTatble{this, "CasinoDialog"};
  ui::Text txBetMoney{&objGamblingTatble, "txBetMoney"};
  ui::Text txEarnings{&objGamblingTatble, "txEarnings"};
  ui::Button btnBet{&objGamblingTatble, "btnBet", [this] { Sure(); }};
  NotEnoughPanel objNotEnough{this};
};

}  // namespace qianfan
