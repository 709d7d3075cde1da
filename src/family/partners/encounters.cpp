/*
 * Lets certain partners appear at set moments of a life. Where a moment has something to record, a
 * count or a price, it is first stored on the partner; then TryToMeet runs that partner's own
 * CheckAppearCondition, which decides. A kind the table lacks comes back null and is skipped.
 */
#include "family/partners/encounters.h"

#include "family/partners/roster.h"

namespace qianfan {
namespace {

template <class Kind>
void TryToMeet() {
  if (Kind* partner = Partner<Kind>()) partner->CheckAppearCondition();
}

}  // namespace

void TryEncounterOfTheYear() { TryToMeet<Appointment_Ps_MaterialGirl>(); }

void TryEncounterAtRecreation() {
  TryToMeet<Appointment_Ps_BunnyGirl>();
  TryToMeet<Appointment_Ps_ArtisticYoungPeople>();
  TryToMeet<Appointment_Ps_EldestBrother>();
  TryToMeet<Appointment_Ps_FinancialGiant>();
}

void TryEncounterAtCasino() {
  if (auto* magician = Partner<Appointment_Ps_BunnyGirl>()) ++magician->joinGamblingCount;
  TryToMeet<Appointment_Ps_BunnyGirl>();
}

void TryEncounterAtHousePurchase(Money price) {
  // Must come before TryToMeet, since the landlord's check works out its chance from
  // latestHousePrice.
  if (auto* landlady = Partner<Appointment_Ps_TheLandlord>()) landlady->latestHousePrice = price;
  TryToMeet<Appointment_Ps_TheLandlord>();
}

void TryEncounterAtTreatment() {
  if (auto* nurse = Partner<Appointment_Ps_NurseSister>()) ++nurse->treatTimes;
  TryToMeet<Appointment_Ps_NurseSister>();
}

void TryEncounterInHospital() { TryToMeet<Appointment_Ps_NurseSister>(); }

void TryEncounterAtIndustryClosure() {
  if (auto* idol = Partner<Appointment_Ps_ThreeLineIdol>()) ++idol->IndustryBrokeNum;
  TryToMeet<Appointment_Ps_ThreeLineIdol>();
}

}  // namespace qianfan
