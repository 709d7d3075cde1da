/*
 * Runs the paid draw for a partner. SetData lays the pool's weights end to end as bands, Sure
 * takes the price and draws a point, and NewFaceAt turns the point into a partner or nothing.
 * SetData must run before any draw, as it sets both the bands and the price.
 */
#include "family/partners/payment_recreation_roll_fere.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

void Payment_Recreation_RollFere::SetData() {
  GameDataController& registry = Registry();
  rollFereN = registry.appointN;
  rollFrerP = registry.appointP;
  // Nobody goes in last, so its band can grow or shrink by moving allWeight alone, with no other
  // rollRate to correct.
  registry.Appointment_FactRollPersons_Datas.push_back(&nobody_);
  allWeight = 0;
  for (Appointment_Person* entry : registry.Appointment_FactRollPersons_Datas) {
    // The band starts where the previous one ended: weights 5 and 10 give starts 0 and 5, and
    // nobody starts at 15.
    entry->rollRate = allWeight;
    allWeight += entry->rollWeight;
  }
}

void Payment_Recreation_RollFere::ReaddNullFereWeight(float rate) {
  GameDataController& registry = Registry();
  float& factor = ThePlayer().increseRollFereRate;
  allWeight -= registry.nullFereWeight;
  // A rate of 20 takes a factor of 1 to 0.8; it stops at 0, so the weight never turns negative.
  factor = std::max(factor + rate / -100, 0.0f);
  registry.nullFereWeight = registry.nullFereOriginalWeight * factor;
  allWeight += registry.nullFereWeight;
}

void Payment_Recreation_RollFere::ResetRoundNum() {
  roundNum = 0;
  tag_firstSucceed = true;
  listHasMet.clear();
}

// With a base of 1000 and a factor of 2, the draws cost 1000, 2000, 4000 and so on.
Money Payment_Recreation_RollFere::Price() const {
  return RoundToLong(double{std::pow(rollFrerP, roundNum)} * static_cast<double>(rollFereN));
}

void Payment_Recreation_RollFere::ShowRollFereMsg() {
  txRollMoney.SetRichText(Tr("tx_code_RollMoneyPay", Price()));
  Show();
}

void Payment_Recreation_RollFere::Sure() {
  Hide();
  if (ThePlayer().money <= Price()) {
    Sound().PlayOnClickButtonFailedSound();
    return Hints().ShowNotEnough();
  }
  ThePlayer().Pay(Price());
  if (Appointment_Person* partner = NewFaceAt(DrawPoint())) {
    partner->CheckAppearCondition();
    listHasMet.push_back(partner->name);
  } else {
    Hints().ShowOtherInformEventHint(Tr("tx_code_loseRollTip"), false);
  }
  Achievements().Playboy();
  Hints().ShowHintText();
  // Raised last, so that the check and the payment above use the same price. A refused draw does
  // not raise it.
  ++roundNum;
}

// A life's first draw stays below the number of partners, and so within their bands.
float Payment_Recreation_RollFere::DrawPoint() {
  const float point = RandomReal(0, allWeight);
  if (!std::exchange(tag_firstSucceed, false)) return point;
  // The size includes nobody's entry, hence the minus one.
  return static_cast<float>(RandomIndex(Registry().Appointment_FactRollPersons_Datas.size() - 1));
}

Appointment_Person* Payment_Recreation_RollFere::NewFaceAt(float point) const {
  const auto* owner = LastReached(Registry().Appointment_FactRollPersons_Datas, point, &Appointment_Person::rollRate);
  // A partner drawn before in this life counts as a miss, though the draw is still paid for.
  if (!owner || *owner == &nobody_ || std::ranges::count(listHasMet, (*owner)->name) > 0) return nullptr;
  return *owner;
}

}  // namespace qianfan
