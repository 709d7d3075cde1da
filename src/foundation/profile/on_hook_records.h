/*
 * Nests the idle mode's progress as plain data: OnHookState lists check points, a check point
 * lists its items, and an item holds three managers. The counts of managers and the solo additions
 * stand beside that tree as records of their own. The profile embeds them all, so they travel in
 * its JSON, and a new member is saved only if JSON_FIELDS names it as well.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/record_json.h"

// What the profile keeps of the idle mode.
namespace qianfan {

// A new profile starts at Step1, not at None.
enum class OnHookGuidStep {
  None,
  Step1,
  Step2,
  Step3,
  Step4,
  Step5,
  Step6,
  Step7,
  Step8,
  Step9,
  Step10,
  Step11,
  Step12,
  Step13,
  Step14,
  Step15,
  Step16
};
enum class OnHookCheckPoint_Type {
  None,
  CheckPoint1,
  CheckPoint2,
  CheckPoint3,
  CheckPoint4,
  CheckPoint5,
  CheckPoint6,
  CheckPoint7,
  CheckPoint8,
  CheckPoint9,
  CheckPoint10,
  CheckPoint11
};
enum class OnHookCheckPoint_State { None, Waiting, Open, Running, Finished, Restart };
enum class OnHookManager_Type { None, Ordinary, Millionaire, Multimillionaire, Billionaire };

struct OnHookItemManager {
  OnHookManager_Type type = OnHookManager_Type::None;
  // The name is the key in the save exactly as spelled, so changing it loses the stored values.
  double additiong = 0;

  JSON_FIELDS(type, additiong)
};

struct OnHookItemSaveData {
  int ID = 0;
  OnHookCheckPoint_Type checkPointType = OnHookCheckPoint_Type::None;
  std::string name;
  float countDown = 0;
  // As a divisor it must not be 0. A countDown of 10 with a countDownMul of 2 gives a cycle of 5
  // seconds.
  float countDownMul = 1;  // a cycle lasts countDown / countDownMul seconds
  float surplusSec = 0;
  double income = 0;
  double addition = 1;
  double exAddition = 0;
  bool tag_unlock = false;
  int curLv = 1;
  double soloAdditionMul = 1;
  bool tag_hasManager = false;
  OnHookItemManager manager1;
  OnHookItemManager manager2;
  OnHookItemManager manager3;

  JSON_FIELDS(ID, checkPointType, name, countDown, countDownMul, surplusSec, income, addition, exAddition, tag_unlock,
              curLv, soloAdditionMul, tag_hasManager, manager1, manager2, manager3)
};

// The check point's type is stored here and again in each of its items. Nothing in these records
// keeps the two equal, so code that fills them has to.
struct OnHookCheckPointSaveData {
  int ID = 0;
  OnHookCheckPoint_Type checkPointType = OnHookCheckPoint_Type::None;
  OnHookCheckPoint_State checkPointState = OnHookCheckPoint_State::Waiting;
  std::string name;
  double incomeDefault = 100;
  double income = 100;
  double AllIncome = 100;
  double formerLight = 0;
  bool tag_unlock = false;
  bool tag_showUnlockMoney = false;
  bool tag_showEntrustBtn = false;
  std::vector<OnHookItemSaveData> listItemSaveData;

  JSON_FIELDS(ID, checkPointType, checkPointState, name, incomeDefault, income, AllIncome, formerLight, tag_unlock,
              tag_showUnlockMoney, tag_showEntrustBtn, listItemSaveData)
};

struct OnHookState {
  // Empty in a default profile, so readers must allow for no check points.
  std::vector<OnHookCheckPointSaveData> listCheckPoints;

  JSON_FIELDS(listCheckPoints)
};

// The managers in use, by kind.
struct OnHookManagerState {
  int Ordinary = 0;
  int Millionaire = 0;
  int Multimillionaire = 0;
  int Billionaire = 0;

  // Assigns a default-made value, so a counter added later is reset too, to its own initializer.
  void ResetData() { *this = {}; }

  JSON_FIELDS(Ordinary, Millionaire, Multimillionaire, Billionaire)
};

struct OnHookSoloAdditionItemData {
  int num = 0;
  bool tag_used = false;
  bool tag_show = false;
  double mul = 0;

  JSON_FIELDS(num, tag_used, tag_show, mul)
};

struct OnHookSoloItemDataState {
  std::vector<OnHookSoloAdditionItemData> listData;

  JSON_FIELDS(listData)
};

}  // namespace qianfan
