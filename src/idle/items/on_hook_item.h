#pragma once

#include <array>
#include <optional>

#include "core/hints/popup.h"
#include "idle/on_hook_tables.h"

namespace qianfan {

class OnHookCheckPoint;
class OnHookItemCalculator;

// One row of the idle screen: a business that is bought, levelled and given managers. The row stays when the player
// moves, and is bound to the next stage's record.
class OnHookItem : public Node {
 public:
  static constexpr float kTick = 0.1f;

  class ManagerSlot : public ui::Button {
   public:
    ManagerSlot(Node* parent, OnHookItem& item, int num);

    ui::Image imgManager{this, "imgManager"};
  };

  OnHookItem(Node* parent, const OnHookItem* former);

  // Takes on a record, with its tick stopped. `Init` shows it.
  void Bind(OnHookCheckPoint& stage, OnHookItemSaveData& record);
  void Init();
  void StartCalculating();

  // The seconds of one cycle.
  float GetCountDown() const { return saveData->countDown / saveData->countDownMul; }
  // What that many cycles pay while the combined multiplier is `exAddition`.
  double IncomeOf(double cycles, double exAddition) const;
  // Takes one tick off the running cycle. Returns whether it is finished.
  bool CountDownOneTick();

  OnHookItemManager& Manager(int num) const;
  void ShowManagers();
  void UpdateIncomeText();
  void UpdateUnlockAndUpgradeBg();
  void UpdateUI();

  const OnHookItemOriData* oriData = nullptr;
  OnHookItemSaveData* saveData = nullptr;
  OnHookCheckPoint* ownCheckPoint = nullptr;
  OnHookItemCalculator* calculator = nullptr;

  // One of these two is shown. A button that the purse pays for is `selected`.
  Node objLockCover{this, "objLockCover"};
  Node objBought{this, "objBought"};
  ui::Button btnUnlock{&objLockCover, "btnUnlock", [this] { Unlock(); }};
  ui::Button btnUpgrade{&objBought, "btnUpgrade", [this] { Upgrade(); }};
  ui::Button btnCollect{&objBought, "btnCollect", [this] { ClickToGetIncome(); }, kHidden};
  Node slots{&objBought, "slots"};
  std::array<ManagerSlot, 3> listObjManager{{{&slots, *this, 0}, {&slots, *this, 1}, {&slots, *this, 2}}};

 private:
  void ResetData();
  void Unlock();
  void Upgrade();
  void ClickToGetIncome();
  void ShowManagerSelectTable(int num);

  const OnHookItemLvData* GetCurLvData() const;
  void SetCountDownMul();
  double CalFamilyAddition() const;
  bool HasShortCycle() const;
  int MostLevelsAffordable() const;
  double PriceOfLevels(int levels) const;
  void OfferUpgrade();

  void ShowLockState();
  void ShowLevel();
  void ShowProgress();
  void SetManagerCount();
  void UpdateManagerIcon();
  void ShowFamilyAddition();

  const OnHookItem* const formerItem;
  // The cycle that was running when a level step shortened it, until the next tick has adjusted what is left of it.
  std::optional<float> formerCountDown;
  double timeAddition = 1;  // makes up for cycles shorter than a tick
  bool tag_allowUnlock = false;
  bool tag_allowUpgrade = false;
  // What the upgrade button offers.
  int lvSteppingCal = 1;
  double upgradeMoney = 0;

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
  ui::Text txIncome{this, "txIncome"};
  ui::Text txLv{&objBought, "txLv"};
  ui::Progress sliderExp{&objBought, "sliderExp"};
  ui::Progress sliderProgress{&objBought, "sliderProgress"};
  Node objFullBar{&objBought, "objFullBar", kHidden};
  ui::Text txTime{&objBought, "txTime"};
  ui::Text txFamilyAddition{&objBought, "txFamilyAddition"};
  ui::Text txCost{&btnUpgrade, "txCost"};
  ui::Animator aniLvChange{&objBought, "aniLvChange"};
};

}  // namespace qianfan
