/*
 * Reads the idle tables into the registry, joins the stages with their items and neighbours, and
 * lays the saved progress over them. The four Load functions have to run before
 * MatchOnHookCheckPointItem, which works on what they left in the registry. Progress goes back the
 * other way through WriteOnHookCheckPointData, which copies the save data of the stages into the
 * profile. Stages are matched by type and items by ID, not by position, so the order of the tables
 * may differ from that of a profile.
 */
#include "idle/on_hook_tables.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/partners/appointment_person.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/tables/table.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

// Numbers below 1 or above the last stage become None, so the cast cannot yield a value that the
// enum does not name. For instance, 0 gives None and 11 is checked against CheckPoint11.
OnHookCheckPoint_Type StageTypeOf(int number) {
  const bool known = number >= 1 && number <= static_cast<int>(OnHookCheckPoint_Type::CheckPoint11);
  return known ? static_cast<OnHookCheckPoint_Type>(number) : OnHookCheckPoint_Type::None;
}

// The result points into the registry's vector, so it must not be kept while stages are still
// being added. Null means that no stage has this type.
OnHookCheckPoint* FindStage(OnHookCheckPoint_Type type) {
  for (OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) {
    if (stage.oriData.checkPointType == type) return &stage;
  }
  return nullptr;
}

// Links neighbours by address, so it may run only once the vector is complete: growing or sorting
// it later would leave the links wrong. Of three rows, row 1 gets row 0 as former and row 2 as
// next. Starting at 1 also covers an empty list and a single row, which get no links.
template <class Row, class Link>
void Chain(std::vector<Row>& rows, Link Row::*former, Link Row::*next) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    rows[i].*former = &rows[i - 1];
    rows[i - 1].*next = &rows[i];
  }
}

OnHookCheckPointOriData ReadStage(const TableRow& row) {
  // Column 1 is used twice, as the number to display and as the type by which stages are found.
  return {.ID = row.Int(0),
          .checkPointNum = row.Int(1),
          .checkPointType = StageTypeOf(row.Int(1)),
          .name = row.Text(2),
          .unlockIncome = row.Double(3),
          .costMillionaire = row.Int(4),
          .costMultiMmillionaire = row.Int(5),
          .costBillionaire = row.Int(6),
          .bgName = row.Text(7),
          .unlockA = row.Double(8),
          .unlockB = row.Double(9),
          .unlockC = row.Double(10),
          .fereID = row.Int(11),
          .WritePointID = row.Text(12)};
}

void ShareOutItems() {
  for (const auto& [id, item] : Registry().dicOnHookItemData) {
    OnHookCheckPoint* stage = FindStage(item.checkPointType);
    if (!stage) {
      LogError(Format("the idle item {0} belongs to no stage", id));
      continue;
    }
    // Appends without clearing, so a second run on the same stages would list each item twice.
    // Level, managers and unlock keep their defaults until RestoreStages fills them in.
    stage->saveData.listItemSaveData.push_back({.ID = id,
                                                .checkPointType = item.checkPointType,
                                                .name = item.name,
                                                .countDown = item.countDown,
                                                .income = item.initIncome});
  }
}

// Only what the player has done is restored, so that a retuned table reaches old profiles too.
void RestoreItem(OnHookItemSaveData& item, const OnHookItemSaveData& saved) {
  item.tag_unlock = saved.tag_unlock;
  item.curLv = saved.curLv;
  item.manager1 = saved.manager1;
  item.manager2 = saved.manager2;
  item.manager3 = saved.manager3;
  item.tag_hasManager = saved.tag_hasManager;
  item.surplusSec = saved.surplusSec;
  item.countDownMul = saved.countDownMul;
  item.soloAdditionMul = saved.soloAdditionMul;
}

void RestoreStage(OnHookCheckPointSaveData& stage, const OnHookCheckPointSaveData& saved) {
  stage.tag_unlock = saved.tag_unlock;
  stage.income = saved.income;
  stage.AllIncome = saved.AllIncome;
  stage.checkPointState = saved.checkPointState;
  stage.formerLight = saved.formerLight;
  stage.tag_showUnlockMoney = saved.tag_showUnlockMoney;
  for (const OnHookItemSaveData& savedItem : saved.listItemSaveData) {
    // An item that is new in the table has no saved partner and keeps its fresh values, while a
    // saved item that the table no longer has is passed over.
    const auto item = std::ranges::find(stage.listItemSaveData, savedItem.ID, &OnHookItemSaveData::ID);
    if (item != stage.listItemSaveData.end()) RestoreItem(*item, savedItem);
  }
}

void RestoreStages() {
  const std::vector<OnHookCheckPointSaveData>& savedStages = Profile().m_OnHookState.listCheckPoints;
  // With nothing saved, or under the test switch, the fresh stages are written to the profile in
  // place of whatever it held.
  if (savedStages.empty() || Idle().tag_testFirstInOnHook) return WriteOnHookCheckPointData();
  for (const OnHookCheckPointSaveData& saved : savedStages) {
    if (OnHookCheckPoint* stage = FindStage(saved.checkPointType)) RestoreStage(stage->saveData, saved);
  }
}

}  // namespace

void LoadOnHookItemData() {
  for (const TableRow& row : LoadTable("OnHookItem_data")) {
    const OnHookItemOriData item{.ID = row.Int(0),
                                 .name = row.Text(1),
                                 .checkPointType = StageTypeOf(row.Int(2)),
                                 .unlockMoney = row.Double(3),
                                 .countDown = row.Float(4),
                                 .initIncome = row.Double(5),
                                 .managerCount = row.Int(6),
                                 .Qn = row.Double(7),
                                 .iconName = row.Text(8),
                                 .num = row.Int(9)};
    row.AddTo(Registry().dicOnHookItemData, item.ID, item);
  }
}

void LoadOnHookItemLvData() {
  Registry().listOnHookItemLvData = LoadRecords("OnHookItemLv_data", [](const TableRow& row) {
    return OnHookItemLvData{
        .ID = row.Int(0), .Lv = row.Int(1), .cumulativeLv = row.Int(2), .timeReduction = row.Float(3)};
  });
  // Chained only after the whole list is in the registry, because the links must point at the
  // records stored there and not at those being read.
  Chain(Registry().listOnHookItemLvData, &OnHookItemLvData::formerLvData, &OnHookItemLvData::nextLvData);
}

void LoadOnHookCheckPointData() {
  for (const TableRow& row : LoadTable("OnHookCheckPoint_data")) {
    const OnHookCheckPointOriData data = ReadStage(row);
    // FindStage returns the first match, so a second stage of the same type could never be reached
    // through it and is refused.
    if (FindStage(data.checkPointType)) {
      row.Complain("duplicate stage");
      continue;
    }
    OnHookCheckPoint& stage = Registry().listOnHookCheckPoints.emplace_back(data);
    // A zero stands for no partner and is no error. An unknown ID is reported, yet the stage stays
    // in the list without a partner.
    if (data.fereID == 0) continue;
    stage.fere = FindPartner(data.fereID);
    if (!stage.fere) row.Complain("unknown partner");
  }
}

void LoadOnHookMultiple() {
  for (const TableRow& row : LoadTable("OnHookMultiple_data")) {
    const int id = row.Int(0);
    // The ID alone decides where a row goes: 1005 lands in the dictionary for ranked grades, 2003
    // in the achievement list, and 2000 in neither. Only the second kind reads column 1.
    if (id >= 1001 && id <= 1999) {
      row.AddTo(Registry().dicOnHookMultipleForQualifying, id, OnHookMultiple{.ID = id, .addition = row.Double(2)});
    } else if (id >= 2001 && id <= 2999) {
      Registry().listOnHookMultipleForAchievement.push_back(
          {.ID = id, .achievementJudge = row.Float(1), .addition = row.Double(2)});
    }
  }
}

void MatchOnHookCheckPointItem() {
  OnHookController& idle = Idle();
  // RestoreStage fills in only items that already lie in their stage, so the sharing out has to
  // come before RestoreStages.
  ShareOutItems();
  Chain(Registry().listOnHookCheckPoints, &OnHookCheckPoint::formerCheckPoint, &OnHookCheckPoint::nextCheckPoint);
  if (idle.tag_testResetManagerState) Profile().m_OnHookManagerState.ResetData();
  RestoreStages();
  idle.m_OnHookMulTime.SetMulTimeSurplus(Profile().onHookMulTimeSurplus);
  // Derived from the time that was restored just above, so the order matters. Zero or less counts
  // as run out.
  idle.m_OnHookMulTime.tag_timeOver = idle.m_OnHookMulTime.MulTimeSurplus() <= 0;
  idle.m_OnHookTargetTimeIncome.SetTimeSurplus(Profile().onHookADIncomeTimeSurplus);
}

void WriteOnHookCheckPointData() {
  std::vector<OnHookCheckPointSaveData>& saved = Profile().m_OnHookState.listCheckPoints;
  // The saved list is replaced, not merged. Calling this before RestoreStages has run would
  // overwrite the player's progress with the bare table values.
  saved.clear();
  for (const OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) saved.push_back(stage.saveData);
  SaveProfile();
}

}  // namespace qianfan
