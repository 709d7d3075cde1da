/*
 * Turns an item's saved level, managers and speed into its cycle length, its income and the price
 * of its next levels, and mirrors them on the row. `Bind` has to come before `Init`, which reads
 * the record; after `StartCalculating` the calculator drives the cycle through `CountDownOneTick`.
 * Purchases draw on the stage's purse, so each one saves and then has the controller refresh the
 * buttons. The offer is worked out in that refresh and checked against the purse once more when
 * the button is tapped.
 */
#include "idle/items/on_hook_item.h"

#include <algorithm>
#include <cmath>

#include "engine/base/thresholds.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "foundation/numbers/time_tool.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

// A bar cannot show a cycle this short, so it stays full and the income is given per second.
constexpr float kShortCycle = 0.5f;
// Keeps the level count well within an int before it is truncated and added to the current level.
constexpr double kMostLevelsAtOnce = 1'000'000;
constexpr int kTestUpgradeLevels = 500;
constexpr const char* kLevelUpClip = "OnHookItemLvChange";

// Relies on the last band holding the highest cumulative level. With an empty table the limit is
// 1, so an item at level 1 gets no upgrade offer.
int HighestItemLevel() {
  const std::vector<OnHookItemLvData>& bands = Registry().listOnHookItemLvData;
  return bands.empty() ? 1 : bands.back().cumulativeLv;
}

}  // namespace

OnHookItem::ManagerSlot::ManagerSlot(Node* parent, OnHookItem& item, int num)
    : Button(parent, "btnManager", Click([&item, num] { item.ShowManagerSelectTable(num); })) {}

OnHookItem::OnHookItem(Node* parent, const OnHookItem* former) : Node(parent, "OnHookItem"), formerItem(former) {
  aniLvChange.Define(kLevelUpClip, 0.4f);
}

void OnHookItem::Bind(OnHookCheckPoint& stage, OnHookItemSaveData& record) {
  ownCheckPoint = &stage;
  saveData = &record;
  oriData = Registry().dicOnHookItemData.Find(record.ID);
  ResetData();
}

// Drops what belonged to the former record. An old offer must not be bought from the new stage's
// purse, and an old cycle length must not rescale the new record's remaining time.
void OnHookItem::ResetData() {
  tag_allowUnlock = false;
  tag_allowUpgrade = false;
  formerCountDown.reset();
  calculator->Reset();
}

void OnHookItem::Init() {
  btnCollect.Hide();
  txName.SetText(oriData->name);
  imgIcon.SetSprite(oriData->iconName);
  btnUnlock.SetLabel(Tr("tx_code_OnHookItemUnlokMoney", MoneyFormat::Default(oriData->unlockMoney)));
  // Needed here because `UpdateUnlockAndUpgradeBg` leaves the button untouched while the item
  // before this one is locked.
  btnUnlock.SetSelected(false);
  ShowLockState();
  ShowLevel();
  SetManagerCount();
  // Also settles the speed multiplier, so it runs before `ShowProgress` measures the bar by the
  // cycle length.
  ShowManagers();
  ShowProgress();
  UpdateUI();
  UpdateUnlockAndUpgradeBg();
}

void OnHookItem::StartCalculating() {
  if (saveData->tag_unlock) calculator->StartCalculating();
}

// Production

double OnHookItem::IncomeOf(double cycles, double exAddition) const {
  // With an outer multiplier of 2, managers worth 4, a solo multiplier of 3 and no short-cycle
  // correction the factor is 24; one cycle at level 10 with an income of 5 then pays 1200. A
  // factor of zero counts as 1, so the item still earns its plain income.
  const double factor = Finite<double>(exAddition * CalFamilyAddition() * saveData->soloAdditionMul * timeAddition);
  return Finite<double>(cycles * saveData->income * saveData->curLv * (factor == 0 ? 1 : factor));
}

double OnHookItem::CalFamilyAddition() const {
  // Managers add up instead of multiplying: 1 and 3 make 4. The floor of 1 lets an item without
  // managers earn its plain income.
  return std::max(saveData->manager1.additiong + saveData->manager2.additiong + saveData->manager3.additiong, 1.0);
}

bool OnHookItem::HasShortCycle() const { return GetCountDown() <= kShortCycle; }

bool OnHookItem::CountDownOneTick() {
  float& left = saveData->surplusSec;
  left = std::max(left - kTick, 0.0f);
  // Keeps the finished share of the cycle when its length changes: 2 seconds left of 4 become 1
  // second left of 2. The exchange clears the former length, so this happens once per change.
  if (formerCountDown) left = left / *std::exchange(formerCountDown, std::nullopt) * GetCountDown();
  ShowProgress();
  // Stays true on later ticks until the calculator refills `surplusSec`, which is how an
  // uncollected cycle waits.
  return left <= 0;
}

void OnHookItem::ClickToGetIncome() {
  Sound().PlayOnHookGetItemIncome();
  // Pays nothing itself; the calculator's next tick finds the flag, refills the cycle and pays.
  calculator->tag_workByHand = true;
}

const OnHookItemLvData* OnHookItem::GetCurLvData() const {
  return LastReached(Registry().listOnHookItemLvData, saveData->curLv, &OnHookItemLvData::cumulativeLv);
}

void OnHookItem::SetCountDownMul() {
  const OnHookItemLvData* band = GetCurLvData();
  if (band && band->timeReduction != saveData->countDownMul) {
    // Has to read the length before the multiplier changes. If several level steps fall between
    // two ticks the first length is kept, because `surplusSec` is still measured against it.
    if (!formerCountDown) formerCountDown = GetCountDown();
    saveData->countDownMul = band->timeReduction;
  }
  // A tick can finish one cycle at most, so a 0.02-second cycle gets a factor of 0.1 / 0.02 = 5.
  // From 0.1 seconds up the factor is 1.
  timeAddition = std::max(kTick / GetCountDown(), 1.0f);
  objFullBar.SetActive(HasShortCycle() && saveData->tag_hasManager);
  txTime.SetActive(!objFullBar.active());
}

// Buying

void OnHookItem::UpdateUnlockAndUpgradeBg() {
  // Items are bought in order: until the one before is unlocked, this one makes no offer.
  if (formerItem && !formerItem->saveData->tag_unlock) return;
  if (saveData->tag_unlock) return OfferUpgrade();
  tag_allowUnlock = ownCheckPoint->saveData.income >= oriData->unlockMoney;
  btnUnlock.SetSelected(tag_allowUnlock);
}

// A step that reaches beyond the highest level is charged in full.
void OnHookItem::OfferUpgrade() {
  const bool canRise = saveData->curLv < HighestItemLevel();
  if (canRise) {
    const int stepping = Idle().curUpgradeStepping;
    lvSteppingCal = stepping == OnHookController::kMaxStepping ? MostLevelsAffordable() : stepping;
    upgradeMoney = Idle().tag_testUpgrade ? 1 : std::floor(PriceOfLevels(lvSteppingCal));
    txCost.SetText(MoneyFormat::Default(upgradeMoney));
  }
  tag_allowUpgrade = canRise && ownCheckPoint->saveData.income >= upgradeMoney;
  btnUpgrade.SetLabel(canRise ? Tr("tx_code_OnHookUpgradeWord", lvSteppingCal) : Tr("tx_code_OnHookHighestLv"));
  btnUpgrade.SetSelected(tag_allowUpgrade);
  txCost.SetActive(canRise);
}

// The level prices are a geometric series.
double OnHookItem::PriceOfLevels(int levels) const {
  // With an unlock price of 100, a ratio of 2 and level 1, three levels cost 200 + 400 + 800 =
  // 1400, and the formula gives 200 * (1 - 8) / (1 - 2). The ratio must differ from 1 for more
  // than one level.
  const double ratio = oriData->Qn;
  const double nextLevel = oriData->unlockMoney * std::pow(ratio, saveData->curLv);
  return Finite<double>(levels == 1 ? nextLevel : nextLevel * (1 - std::pow(ratio, levels)) / (1 - ratio));
}

int OnHookItem::MostLevelsAffordable() const {
  const double ratio = oriData->Qn;
  const double purse = ownCheckPoint->saveData.income;
  // Solves the price formula for the level that the purse reaches. With the numbers above and a
  // purse of 1500, `reach` is 2 + 15 = 17, whose base-2 logarithm rounds down to 4, so 3 levels
  // are affordable from level 1.
  const double reach = std::pow(ratio, saveData->curLv) - purse * (1 - ratio) / oriData->unlockMoney;
  const double levels = std::floor(std::log(reach) / std::log(ratio)) - saveData->curLv;
  // At least one level, so that a purse too small for any still sees the price of the next.
  return TruncToInt(std::clamp(Finite<double>(levels), 1.0, kMostLevelsAtOnce));
}

void OnHookItem::Unlock() {
  double& purse = ownCheckPoint->saveData.income;
  // The flag dates from the last refresh and the purse may have shrunk since, so both are checked.
  if (!tag_allowUnlock || purse < oriData->unlockMoney) return Sound().PlayOnClickButtonCloseSound();
  purse -= oriData->unlockMoney;
  tag_allowUnlock = false;
  saveData->tag_unlock = true;
  // Has to precede `StartCalculating`, so that the first cycle runs its full length.
  saveData->surplusSec = GetCountDown();
  Idle().Save();

  StartCalculating();
  ShowLockState();
  ShowProgress();
  UpdateUI();
  // Follows the change of `tag_unlock`, which the next item's offer reads.
  Idle().UpdateItemButtons();
  Idle().UpdateUI();
  Sound().PlayOnHookUnlockItem();
}

void OnHookItem::Upgrade() {
  OnHookController& idle = Idle();
  double& purse = ownCheckPoint->saveData.income;
  if (!tag_allowUpgrade || purse < upgradeMoney) return Sound().PlayOnClickButtonCloseSound();
  Sound().PlayOnHookItemUpgrade();
  aniLvChange.Play(kLevelUpClip);
  purse -= upgradeMoney;
  const int levels = idle.tag_testUpgrade ? kTestUpgradeLevels : lvSteppingCal;
  saveData->curLv = std::min(saveData->curLv + levels, HighestItemLevel());
  idle.Save();

  // Taken before `SetCountDownMul` replaces it. Only whole steps are announced: going from 2 to 4
  // reports a factor of 2, while 2 to 2.5 stays silent.
  const float formerSpeed = std::floor(saveData->countDownMul);
  // Precedes the income text, which depends on the new cycle length and its correction.
  SetCountDownMul();
  ShowLevel();
  UpdateIncomeText();
  idle.UpdateItemButtons();
  idle.UpdateUI();

  const float speed = std::floor(saveData->countDownMul);
  if (speed == formerSpeed) return;
  idle.m_OnHookHint.SetContent(Tr("tx_code_OnHookHintSpeed", oriData->name, speed / formerSpeed), oriData->iconName);
  idle.m_OnHookHint.ShowHint();
}

// Managers

OnHookItemManager& OnHookItem::Manager(int num) const {
  // The array holds pointers, so the returned reference is to the record itself and outlives it.
  // `at` throws for a number outside 0 to 2.
  return *std::array{&saveData->manager1, &saveData->manager2, &saveData->manager3}.at(num);
}

void OnHookItem::ShowManagerSelectTable(int num) { Idle().m_OnHookManagerSelect.ShowTable(num, *this); }

void OnHookItem::SetManagerCount() {
  for (int num = 0; num < std::ssize(listObjManager); ++num) listObjManager[num].SetActive(num < oriData->managerCount);
}

void OnHookItem::ShowManagers() {
  UpdateManagerIcon();
  ShowFamilyAddition();
  SetCountDownMul();
  UpdateIncomeText();
}

void OnHookItem::UpdateManagerIcon() {
  for (int num = 0; num < std::ssize(listObjManager); ++num) {
    const OnHookManagerKind* kind = FindManagerKind(Manager(num).type);
    listObjManager[num].SetLabel(kind ? Tr(kind->slotNameKey) : "");
    listObjManager[num].imgManager.SetSprite(kind ? kind->sprite : "idle_manager_empty");
  }
}

void OnHookItem::ShowFamilyAddition() {
  txFamilyAddition.SetText(Tr("tx_code_OnHookFamilyAdditon", CalFamilyAddition()));
}

// Display

void OnHookItem::ShowLockState() {
  objLockCover.SetActive(!saveData->tag_unlock);
  objBought.SetActive(saveData->tag_unlock);
}

void OnHookItem::ShowLevel() {
  txLv.SetText(ToText(saveData->curLv));
  const OnHookItemLvData* curlvData = GetCurLvData();
  if (!curlvData) return;
  // The last band has no successor, so its bar is measured against the band itself.
  const OnHookItemLvData& goal = curlvData->nextLvData ? *curlvData->nextLvData : *curlvData;
  sliderExp.Set(saveData->curLv - curlvData->cumulativeLv, goal.Lv);
}

void OnHookItem::ShowProgress() {
  const float cycle = GetCountDown();
  sliderProgress.Set(HasShortCycle() ? cycle : cycle - saveData->surplusSec, cycle);
}

void OnHookItem::UpdateIncomeText() {
  // A short cycle is quoted per second: 0.25 seconds make 4 cycles, so the text shows four times
  // the income of one.
  const double incomeTxMul = HasShortCycle() ? 1 / GetCountDown() : 1;
  const std::string amount = "$" + MoneyFormat::Default(IncomeOf(incomeTxMul, Idle().allExAddition));
  txIncome.SetText(HasShortCycle() ? amount + Tr("tx_code_OnHookSec") : amount);
}

void OnHookItem::UpdateUI() {
  if (saveData->tag_unlock) txTime.SetText(TimeTool::TranslateTimeFormat(saveData->surplusSec));
}

}  // namespace qianfan
