#pragma once

#include "autoplay/policy.h"
#include "autoplay/trader/hands.h"
#include "autoplay/trader/heir.h"
#include "autoplay/trader/household.h"
#include "autoplay/trader/investor.h"
#include "autoplay/trader/merchant.h"
#include "autoplay/trader/tycoon.h"

namespace qianfan {

// Plays as a sensible player would, and so measures the game's balance. It never watches an ad, gambles or spends a
// diamond, and it leaves the idle mode alone.
class Trader : public Policy {
 public:
  using Policy::Policy;
  void Step() override;

  // It plays ranked lives once they are unlocked.
  bool ranked = false;

 private:
  void BeginLife();
  void PlayYear();
  void WindUp();

  Hands hands_{session};
  Merchant merchant_{hands_};
  Investor investor_{hands_};
  Household household_{hands_};
  Tycoon tycoon_{hands_, investor_};
  Heir heir_{hands_};
};

}  // namespace qianfan
