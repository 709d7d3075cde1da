/*
 * Takes its turn by what is on top: the title menu starts a life, the game screen plays a whole
 * year, and other dialogs are answered or moved past. Within a year, selling comes before buying,
 * and the industries get what the other spending has left.
 */
#include "autoplay/trader/trader.h"

#include <limits>

namespace qianfan {

void Trader::Step() {
  if (hands_.IsOnTop("TitleMenu")) return BeginLife();
  if (hands_.IsOnTop("GameScreen")) return PlayYear();
  // The rivals play on after the player has retired.
  if (household_.Answer() || hands_.Press("btnNextYear") || session.Dismiss()) return;
  for (const char* onward : {"btnMatch", "objBtnOk", "Ok_Button", "tapArea"}) {
    if (hands_.Press(onward)) return;
  }
}

void Trader::BeginLife() {
  heir_.SpendPoints();
  heir_.ChooseGoods([this](const std::string& good) { return merchant_.UsualPrice(good); });
  investor_.BeginLife();
  household_.BeginLife();
  hands_.Press(ranked && !session.Shows("objRankedLock") ? "btnStart_qualifying" : "btnStart");
}

void Trader::PlayYear() {
  investor_.ReadPrices();
  merchant_.Sell();
  household_.SeeDoctor();
  if (hands_.YearsLeft() == 0) {
    WindUp();
  } else {
    merchant_.Buy();
    household_.LiveAYear();
    tycoon_.RunCompany();
    // Float counts the free room that Buy has read, so Buy has to come first.
    investor_.Invest(merchant_.Float());
    household_.SeeDoctor();
  }
  hands_.Press("btnNextYear");
}

// A talent makes industries fetch more than they count for.
void Trader::WindUp() {
  investor_.Raise(std::numeric_limits<double>::infinity());
  tycoon_.ParkCashAbroad();
}

}  // namespace qianfan
