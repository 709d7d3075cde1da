#pragma once

#include <string>

#include "foundation/profile/on_hook_records.h"

namespace qianfan {

// A business of one stage.
struct OnHookItemOriData {
  int ID = 0;
  std::string name;
  OnHookCheckPoint_Type checkPointType = OnHookCheckPoint_Type::None;
  double unlockMoney = 0;  // its price, and the base of its level prices
  float countDown = 0;     // seconds of one cycle
  double initIncome = 0;   // of one cycle, per level
  int managerCount = 1;
  double Qn = 0;  // each level costs this many times the one before
  std::string iconName;
  int num = 0;
};

// A band of levels, which all items share.
struct OnHookItemLvData {
  int ID = 0;
  int Lv = 0;               // the levels that lead up to it
  int cumulativeLv = 0;     // the level at which it starts
  float timeReduction = 1;  // divides the cycle
  const OnHookItemLvData* formerLvData = nullptr;
  const OnHookItemLvData* nextLvData = nullptr;
};

// The income factor of a ranked grade, or of a share of the achievements.
struct OnHookMultiple {
  int ID = 0;
  float achievementJudge = 1;  // in percent
  double addition = 0;
};

void LoadOnHookItemData();
void LoadOnHookItemLvData();
void LoadOnHookCheckPointData();
void LoadOnHookMultiple();

// Shares the items out to their stages, chains the stages, and restores what the profile has saved of both.
void MatchOnHookCheckPointItem();
// Copies every stage into the profile and saves that.
void WriteOnHookCheckPointData();

}  // namespace qianfan
