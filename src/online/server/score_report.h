#pragma once

#include <string>

#include "engine/base/numbers.h"

// What every settlement, ranked or not, tells the game server.
namespace qianfan {

// As it begins: a heart beat, which wakes a connection that has died, and another try at the province.
void CheckHeartAndGetProvince();
// Sends the score after `delay` seconds, if the province is known by then.
void SendMsgToServer(const std::string& name, int age, Money money, int curIntegral, float delay);

}  // namespace qianfan
