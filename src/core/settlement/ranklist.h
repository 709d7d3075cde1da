#pragma once

#include <string>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/record_json.h"

namespace qianfan {

struct RanklistPlayer {
  int rankNo = 0;
  std::string name;
  Money money = 0;
  JSON_FIELDS(rankNo, name, money)
};

// The seven richest lives on this device.
struct RanklistJsonData {
  std::vector<RanklistPlayer> listRanklistPlayer;
  JSON_FIELDS(listRanklistPlayer)
};

// Stores three famous fortunes if there is no ranking yet.
void CreateRanklistNPCData();
// An unreadable ranking reads as those three.
RanklistJsonData ReadRanklist();
void EnterRanklist(const std::string& name, Money money);

}  // namespace qianfan
