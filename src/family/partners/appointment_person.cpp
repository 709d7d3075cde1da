/*
 * Holds what partners have in common: the price of their company, the growth of feeling, the first
 * meeting, and the start and end of marriage. Marry hooks the yearly effects into the screen's
 * events under the partner's own address, and Divorce removes them by that same key. The caller
 * sets the player's spouse and tag_Marry before Marry, while Divorce clears the spouse itself.
 */
#include "family/partners/appointment_person.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/knapsack_show_fere.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

Appointment_Person* FindPartner(int ID) {
  const auto* partner = Registry().Appointment_Persons_Datas.Find(ID);
  // The registry keeps ownership; the caller gets a plain pointer.
  return partner ? partner->get() : nullptr;
}

bool Appointment_Person::isDefault() const { return Trim(appearWords) == "default"; }

Money Appointment_Person::AssociateCost() const {
  // The discount is in percentage points, and the result is rounded to whole money.
  return RoundToLong((100 - ThePlayer().discountForAssociate) / 100 * static_cast<double>(associateCost));
}

void Appointment_Person::ChangeGoodFeelingUp() {
  const int change = RandomInt(goodFeeling_Min, goodFeeling_Max + 1);
  // Dates alone stop at 99: a feeling of 95 with a change of 8 becomes 99, not 103. Only tag_Marry
  // lifts it to 100.
  curGoodFeeling = tag_Marry ? kMarriedFeeling : std::clamp(curGoodFeeling + change, 0, kReadyToPropose);
  objBtn->ShowFeeling();
}

void Appointment_Person::Meet() { Appear(Tr("tx_code_MeetPersonTip", name, meetWords)); }

void Appointment_Person::MeetByChance() { Appear(Tr("tx_code_MeetPersonDefaultTip", name)); }

void Appointment_Person::Appear(const std::string& hint) {
  tag_Show = true;
  Hints().ShowAppointmentHidePersonEventHint(hint, true);
  // Needs the partner's button, so no one can be met before the first life has been set up.
  Registry().m_AppointmentController->ShowNewcomer(*this);
}

void Appointment_Person::Marry() {
  UIController& screen = *Registry().m_UIController;
  screen.ExtraAppointmentEventForEveryYear.Add([this] { BeforeIncomes(); }, this);
  screen.AppointmentSpecialEventForEveryYear.Add([this] { ChangeDefaultPropertyEveryYear(); }, this);
  // Added after the common effect because the kind's own effect is meant to follow it.
  screen.AppointmentSpecialEventForEveryYear.Add([this] { AfterIncomes(); }, this);
  SetPerk(true);
  Bag().tabFere.MarkNew();
}

// The feeling stays as it is, and so does `tag_Marry`.
void Appointment_Person::Divorce() {
  UIController& screen = *Registry().m_UIController;
  screen.ExtraAppointmentEventForEveryYear.Remove(this);
  screen.AppointmentSpecialEventForEveryYear.Remove(this);
  SetPerk(false);
  SetHideOnDivorcing();
}

void Appointment_Person::SetHideOnDivorcing() {
  // Cleared before the two refreshes below, which would otherwise still find a spouse.
  ThePlayer().fere = nullptr;
  ThePlayer().m_KnapsackShowFere->SetMsg();
  objBtn->ShowFeeling();
  objBtn->Hide();
}

void Appointment_Person::ChangeDefaultPropertyEveryYear() const {
  Player& player = ThePlayer();
  player.Earn(afterMarriage_Money);
  player.ChangeReputation(afterMarriage_Reputation);
  // Money and reputation arrive even during an illness; only the change of health is skipped.
  if (Registry().isill) return;
  player.ChangeHealth(afterMarriage_Health);
  if (player.health > 0) player.UpdateHealthIcon();
}

void Appointment_Person::ResetDefaultData() {
  curGoodFeeling = 0;
  tag_Marry = false;
  children.clear();
  // Default partners keep tag_Show and their button here; the controller hides them before the
  // next deal.
  if (!isDefault()) tag_Show = false;
  if (!objBtn) return;
  objBtn->ShowFeeling();
  if (!isDefault()) objBtn->Hide();
}

}  // namespace qianfan
