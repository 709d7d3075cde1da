/*
 * Keeps the player's health and turns its loss into an illness that lasts for a number of turns.
 * ChangeHealth only moves the number; GetIll starts the illness, from the yearly check, a roll by
 * health level or a refresh of the icon. Registry().isill is the shared switch: while it is set,
 * UpdateillTime counts down towards Recover instead of rolling.
 */
#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "core/registry/life_tables.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "family/partners/encounters.h"
#include "family/partners/roster.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

void Player::ChangeHealth(int delta) {
  health = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{health} + delta, 0, kFullHealth));
}

void Player::Hospital(Money costMoney) {
  health = kFullHealth;
  ShowHealthLevel();
  Pay(costMoney);
}

void Player::UpdateCurrentTotalMoney() {
  currentTotalMoney = GetTotalMoney();
  // The wealth after the swing decides: with ill_Money at 200,000, a fall from 1,000,000 to
  // 100,000 costs no health.
  if (Registry().isill || currentTotalMoney < ill_Money) return;
  const float ratio = static_cast<float>(currentTotalMoney) / static_cast<float>(lastTotalMoney);
  const bool rose = ratio > ill_Height;
  // With the default bounds, going from 1,000,000 to 1,600,000 (1.6) is a rise and to 400,000
  // (0.4) a fall; anything from 0.5 to 1.5 is calm.
  if (!rose && ratio >= ill_low) return;
  if (RandomInt(0, 100) >= ill_P) return;
  health -= ill_decHealth;  // may pass 0: the illness rule comes next
  Hints().ShowHealthEvent(rose ? GameHintController::WealthSwing::kRise : GameHintController::WealthSwing::kFall);
  if (Spouse<Appointment_Ps_ArtisticYoungPeople>()) tag_actArtisticYoungPeopleSkill = true;
}

void Player::UpdateillTime() {
  if (Registry().isill) {
    // An illness of 2 goes to 1, then to 0 and ends. Recover sets -1, which is what the message
    // then receives, and the return rules out a new illness in the same call.
    if (--currentillTime <= 0) Recover();
    Hints().ShowIllTimeEvent(currentillTime);
    return;
  }
  ShowHealthLevel();
  if (health <= 0 && !SavedByGoodLuck()) {
    const bool offerWasArmed = Registry().showIllAD;
    GetIll();
    // Good luck that failed was the second chance; no recovery is offered on top of it.
    if (tag_resurgence) Registry().showIllAD = offerWasArmed;
    return;
  }
  JudgeInHospitalByRate();
}

void Player::StrainFromTrade() {
  ChangeHealth(-1);
  UpdateillTime();
}

void Player::JudgeInHospitalByRate() {
  const auto* row = LastReached(Registry().InHospitalRate_Datas, health, &InHospitalRate::hp, 1);
  // Good luck comes last in the condition, so its healing and messages happen only when the
  // illness roll has struck.
  if (row && RandomInt(0, 100) < row->rate && !SavedByGoodLuck()) GetIll();
}

bool Player::CheckResurgence() const { return RandomReal(0, 100) < Registry().heirloom_goodLuckResurgence; }

bool Player::SavedByGoodLuck() {
  if (!tag_resurgence || !CheckResurgence()) return false;
  Hints().ShowOtherInformEventHint(Tr("tx_code_isIllTip", illFreezeTime), false);
  Hints().ShowOtherInformEventHint("", true, true, false, HintType_Other::TreasureSkill);
  // Health must rise first, as UpdateHealthIcon would start the illness at 0.
  ChangeHealth(kFullHealth);
  UpdateHealthIcon();
  return true;
}

void Player::GetIll() {
  currentillTime = illFreezeTime;
  // Falling ill again only restarts the countdown; the message, the hospital count and the
  // encounter belong to the start of an illness.
  if (!Registry().isill) {
    ShowIllState(true);
    Hints().ShowIsill(currentillTime);
    ++GameProcessData::Instance().goToHospitalTimes;
    TryEncounterInHospital();
    Achievements().GotoHospital();
    Registry().showIllAD = true;
  }
  Registry().isill = true;
}

void Player::Recover() {
  Registry().isill = false;
  currentillTime = -1;
  health = kFullHealth;
  ShowHealthLevel();
  ShowIllState(false);
}

void Player::UpdateHealthIcon() {
  if (Registry().isill) return;
  ShowHealthLevel();
  if (health <= 0) GetIll();
}

void Player::ShowIdleAboutIcon() {
  if (Registry().isill) return;
  UpdateHealthIcon();
  // Set last, because UpdateHealthIcon has just drawn the sprite for the health level.
  if (tag_idleAbout) imgHealthIcon.SetSprite("health_idle");
}

void Player::ShowHealthLevel() {
  if (health >= 80) {
    imgHealthIcon.SetSprite("health_high");
  } else if (health >= 40) {
    imgHealthIcon.SetSprite("health_middle");
  } else {
    imgHealthIcon.SetSprite("health_low");
  }
}

void Player::ShowIllState(bool ill) {
  objIllState.SetActive(ill);
  objHealthState.SetActive(!ill);
}

}  // namespace qianfan
