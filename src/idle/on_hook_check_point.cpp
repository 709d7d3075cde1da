/*
 * Keeps a stage's money and carries out its resets. Earnings go into both the purse and the
 * lifetime income; the lifetime income gives the light, and the light gives an income factor. The
 * resets build on one another: the plain one restarts the levels, the full one also drops managers
 * and unlocks, and clearing renews the stage's own record too.
 */
#include "idle/on_hook_check_point.h"

#include <cmath>

#include "engine/base/numbers.h"

namespace qianfan {
namespace {

constexpr double kLightBaseIncome = 1e15;
constexpr double kLightAtBaseIncome = 150;
constexpr double kAdditionPerLight = 0.02;

// Linear: 50 lights give 1 + 50 * 0.02 = 2, and no light gives 1.
double AdditionOfLight(double light) { return 1 + light * kAdditionPerLight; }

OnHookCheckPointSaveData FreshRecord(const OnHookCheckPointOriData& row) {
  return {.ID = row.ID, .checkPointType = row.checkPointType, .name = row.name};
}

void ResetDataIn(OnHookItemSaveData& item) {
  item.curLv = 1;
  item.soloAdditionMul = 1;
  item.countDownMul = 1;
  item.surplusSec = item.countDown;
}

void ResetManager(OnHookItemSaveData& item) {
  item.manager1 = item.manager2 = item.manager3 = {};
  item.tag_hasManager = false;
}

void ResetDataOut(OnHookItemSaveData& item) {
  ResetDataIn(item);
  ResetManager(item);
  item.tag_unlock = false;
}

}  // namespace

OnHookCheckPoint::OnHookCheckPoint(const OnHookCheckPointOriData& row) : oriData(row), saveData(FreshRecord(row)) {}

void OnHookCheckPoint::Earn(double amount) {
  saveData.income = Finite<double>(saveData.income + amount);
  saveData.AllIncome = Finite<double>(saveData.AllIncome + amount);
}

// Grows with the square root: a lifetime income of 4e15 gives 2 * 150 = 300 lights, and the first
// light takes about 4.4e10.
double OnHookCheckPoint::GetLastLight() const {
  return Finite<double>(std::floor(std::sqrt(saveData.AllIncome / kLightBaseIncome) * kLightAtBaseIncome));
}

double OnHookCheckPoint::GetLastAddition() const { return AdditionOfLight(GetLastLight()); }

double OnHookCheckPoint::GetFormerAddition() const { return AdditionOfLight(saveData.formerLight); }

void OnHookCheckPoint::ResetItemDataIn() {
  for (OnHookItemSaveData& item : saveData.listItemSaveData) ResetDataIn(item);
}

void OnHookCheckPoint::ResetItemDataOut() {
  for (OnHookItemSaveData& item : saveData.listItemSaveData) ResetDataOut(item);
}

void OnHookCheckPoint::ClearData() {
  // The item records are reset in place, since they outlive the renewal below.
  ResetItemDataOut();
  // Moved, not copied: the item views point into the list.
  OnHookCheckPointSaveData fresh = FreshRecord(oriData);
  fresh.listItemSaveData = std::move(saveData.listItemSaveData);
  saveData = std::move(fresh);
}

}  // namespace qianfan
