/*
 * Loaders that fill the registry with daily events and their chances.
 */
#pragma once

namespace qianfan {

void LoadDailyEvent_ReputationTriggerRateData();
void LoadDailyEvent_ReputationContentData();

}  // namespace qianfan
