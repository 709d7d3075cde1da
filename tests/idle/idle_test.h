#pragma once

#include <string>

#include "foundation/numbers/money_format.h"
#include "idle/on_hook_controller.h"
#include "support/game_test.h"

namespace qianfan {

// On the test tables the first stage has a stall (2 to buy, 10 every 10 s, two slots), a shop (50; 100 every 7 s) and
// a plant (60; 1,000 every 20 s). Cycles get 2, 20 and 200 times as fast at the levels 10, 20 and 30, the highest.
class IdleTest : public GameTest {
 protected:
  using Driver::Run;
  enum Manager { kOrdinary, kMillionaire, kMultimillionaire, kBillionaire };

  // At the title menu, with three ordinary managers, two millionaires and one multimillionaire.
  void StartQualified() {
    StartAtTitle();
    Profile().allRound = 6;
    Profile().millionaireTime = 2;
    Profile().multimillionaireTime = 1;
    SaveProfile();
  }
  void StartIdling() {
    StartQualified();
    Press("btnOnHook");
  }
  // One a second, from a cycle that has just begun.
  void StartWithManagedStall() {
    StartIdling();
    Buy(0);
    Hire(0, kOrdinary);
    Stage().income = Stage().AllIncome = 0;
  }

  static OnHookCheckPointSaveData& Stage() { return Idle().curCheckPoint->saveData; }
  static OnHookItemSaveData& Item(int row) { return Stage().listItemSaveData.at(row); }
  static std::string Row(int row, const std::string& widget) { return Format("listItems/{0}/{1}", row, widget); }

  // And has the buttons look at it, without any time passing.
  static void SetPurse(double amount) {
    Stage().income = amount;
    Idle().UpdateItemButtons();
  }
  void Buy(int row) { Press(Row(row, "btnUnlock")); }
  void Hire(int row, Manager kind, int slot = 0) {
    Press(Row(row, "slots/" + ToText(slot)));
    Press("listManagerItem/" + ToText(static_cast<int>(kind)));
  }
  void ChooseStep(std::string_view caption) {
    for (int presses = 0; presses < 4 && TextOf("btnUpgradeStepping") != caption; ++presses) {
      Press("btnUpgradeStepping");
    }
  }
  void RaiseTo(int row, int level) {
    const double purse = Stage().income;
    SetPurse(1e12);
    for (int presses = level - Item(row).curLv; presses > 0; --presses) Press(Row(row, "btnUpgrade"));
    SetPurse(purse);
  }
  void PayWithDiamonds() {
    Press("btnDiamond");
    Press("btnYes");
  }

  void Minimise(int seconds) {
    game().Pause(true);
    clock.now += std::chrono::seconds(seconds);
    game().Pause(false);
  }
  void CloseFor(int seconds) {
    Quit();
    clock.now += std::chrono::seconds(seconds);
    ReachTitle();
  }
};

}  // namespace qianfan
