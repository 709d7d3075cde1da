#pragma once

#include <string>

#include "foundation/profile/on_hook_records.h"

namespace qianfan {

class Appointment_Person;

struct OnHookCheckPointOriData {
  int ID = 0;
  int checkPointNum = 0;
  OnHookCheckPoint_Type checkPointType = OnHookCheckPoint_Type::None;
  std::string name;
  double unlockIncome = 0;  // the requirement as the map shows it
  // The managers that an entrust names.
  int costMillionaire = 0;
  int costMultiMmillionaire = 0;
  int costBillionaire = 0;
  std::string bgName;
  // The requirement is ten to the power of their sum.
  double unlockA = 0;
  double unlockB = 0;
  double unlockC = 0;
  int fereID = 0;  // 0 for no partner
  std::string WritePointID;
};

// A stage of the idle mode: its row of the table, and what the player has made of it.
class OnHookCheckPoint {
 public:
  explicit OnHookCheckPoint(const OnHookCheckPointOriData& row);

  // Adds to the purse and to the lifetime income.
  void Earn(double amount);

  // The light that an entrust would fix now.
  double GetLastLight() const;
  double GetLastAddition() const;
  double GetFormerAddition() const;

  // A plain entrust: the levels start over, while the items stay bought and managed.
  void ResetItemDataIn();
  // The stage is left: only its lifetime income and its light stay.
  void ResetItemDataOut();
  void ResetSelfData() { saveData.income = saveData.incomeDefault; }
  // As if it had never been reached.
  void ClearData();

  OnHookCheckPointOriData oriData;
  OnHookCheckPointSaveData saveData;
  OnHookCheckPoint* formerCheckPoint = nullptr;
  OnHookCheckPoint* nextCheckPoint = nullptr;
  Appointment_Person* fere = nullptr;
};

}  // namespace qianfan
