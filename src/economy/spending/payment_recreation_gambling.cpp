/*
 * Runs the casino's bets: the dialog shows stake and payout, Sure checks the cash, and PlayRound
 * charges, rolls and pays. Bet and Payout are derived from roundNum at each call, so it must not
 * change between opening the dialog and settling the round.
 */
#include "economy/spending/payment_recreation_gambling.h"

#include <cmath>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/spending/payment_controller.h"
#include "engine/host/host.h"
#include "family/partners/encounters.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

Money Payment_Recreation_Gambling::Bet() const {
  // With a first stake of 100 and a growth of 2, the bets are 100, 200 and 400.
  const float growth = std::pow(Registry().gamblingP, roundNum);
  return RoundToLong(static_cast<double>(growth) * static_cast<double>(Registry().gamblingN));
}

Money Payment_Recreation_Gambling::Payout() const {
  return RoundToLong(Registry().gamblingWinP * static_cast<double>(Bet()));
}

void Payment_Recreation_Gambling::ShowGamblingMsg() {
  txBetMoney.SetText(Tr("tx_code_BetMoneyPay", Bet()));
  txEarnings.SetText(Tr("tx_code_EarningsPay", Payout()));
  objGamblingTatble.Show();
}

// Nobody is let to stake their very last coin.
void Payment_Recreation_Gambling::Sure() {
  objGamblingTatble.Hide();
  // A stake of 100 needs at least 101 in cash.
  if (ThePlayer().money > Bet()) {
    PlayRound();
    TryEncounterAtCasino();
    Achievements().ObsessedGambling();
    Hints().ShowHintText();
    // Raised only after the round, because PlayRound calls Bet and Payout again.
    roundNum += 1;
  } else {
    objNotEnough.Refuse();
  }
  ThePlayer().RecordByTotalMoney();
}

void Payment_Recreation_Gambling::PlayRound() {
  Player& player = ThePlayer();
  // The stake is taken before the roll, so a loss costs nothing more, and a win nets the payout
  // less the stake.
  player.Pay(Bet());
  if (!RollWin()) {
    ++continuouslyFailCount;
    Hints().ShowOtherInformEventHint(Tr("tx_code_losebetTip"), false);
    return;
  }
  continuouslyFailCount = 0;
  player.Earn(Payout());
  player.gamblingMoney = SatAdd(player.gamblingMoney, Payout());
  Hints().ShowAppointmentHidePersonEventHint(Tr("tx_code_winbetTip", Payout()), true);
}

bool Payment_Recreation_Gambling::RollWin() const {
  if (Registry().m_PaymentController->tag_testContinuouslyFail) return false;
  // The two rates add up as percentage points: 40 and 5 win about 45 rounds in 100.
  return RandomReal(0, 100) < Registry().gamblingRate + ThePlayer().gamblingRate;
}

void Payment_Recreation_Gambling::ResetRoundNum() {
  continuouslyFailCount = 0;
  roundNum = 0;
}

}  // namespace qianfan
