#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/record_json.h"

namespace qianfan {

// What the game server knows of one project.
struct ProgressMsg {
  int projectId = 0;
  float progress = 0;          // percent
  std::string researcherName;  // who completed it
  int researchCount = 0;       // players who took part
  Money totalMoney = 0;
  std::int64_t researchData = 0;  // when it was completed, in seconds since 1970
  JSON_FIELDS(projectId, progress, researcherName, researchCount, totalMoney, researchData)
};

// Who has given most to a project.
struct DonationData {
  std::string name;
  Money money = 0;
  JSON_FIELDS(name, money)
};

enum class ResearchState { kFailed = -1, kAlreadyComplete = 0, kSucceeded = 1 };

// A project that all players of a server fund together.
struct Research_Data {
  // Takes the price and the effects of one attempt from the player.
  void Charge() const;

  int ID = 0;
  std::string name;
  Money money = 0;  // for one attempt
  int reputarion = 0;
  int health = 0;
  int serverID = 0;
  std::string spritePath;
  std::string describe;
};

void LoadPayment_EasterEgg_Data();

}  // namespace qianfan
