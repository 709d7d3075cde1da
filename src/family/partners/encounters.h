#pragma once

#include "engine/base/numbers.h"

// The moments, besides the lottery, at which a partner may turn up. An encounter only queues its hint.
namespace qianfan {

void TryEncounterOfTheYear();
void TryEncounterAtRecreation();
void TryEncounterAtCasino();
void TryEncounterAtHousePurchase(Money price);
void TryEncounterAtTreatment();
// After the hospital stay has been counted.
void TryEncounterInHospital();
void TryEncounterAtIndustryClosure();

}  // namespace qianfan
