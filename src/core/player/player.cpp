/*
 * Sets up a new life and keeps its wealth, story lines and reputation. Init empties the holdings
 * and has the starting circumstances rolled, which fix the cash and the opening line; ResetData
 * takes back what the last life left in flags, rates and reputation. GetTotalMoney adds up the
 * wealth that the milestones are measured against. Reputation can bring in money by a yearly roll
 * and grows while industries are held.
 */
#include "core/player/player.h"

#include <algorithm>
#include <utility>

#include "company/bbc_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/life_tables.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_data.h"
#include "economy/market/pack_control.h"
#include "engine/base/text.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

constexpr std::int64_t kReputationLimit = 9'999;

// In a ranked life, the higher the tier the harder the start.
Identity IdentityOfTier(Qualifying_BigLevel tier, Identity otherwise) {
  // A tier outside the known range keeps the rolled identity. The comparisons rely on the enum
  // running from the lowest tier to the highest.
  if (tier < Qualifying_BigLevel::Qingtong || tier > Qualifying_BigLevel::Wangzhe) return otherwise;
  if (tier <= Qualifying_BigLevel::Baiyin) return Identity::simple;
  return tier <= Qualifying_BigLevel::Bojin ? Identity::Normal : Identity::Difficult;
}

}  // namespace

void Player::Init() {
  gameOverMoney = 0;
  gamblingMoney = 0;
  m_RecordList.clear();
  // Must follow the clearing of the record, since it writes the first line, and precede
  // totalMoneyMax, since it sets the cash.
  CalculateIndentity();
  item_MaxCount = kStartingRoom;
  item_CurrentCount = 0;
  totalIndustryMoney = 0;
  totalPackMoney = 0;
  year_Max = kRetirementAge;
  reunionGetFirstCount = 0;
  recorded_ = {};
  totalMoneyMax = money;
  m_Items.clear();
  m_Pack->UpdatePack(m_Items);
  m_IndustryBuyData.clear();
  // One holding for each industry, in table order, so that the same index serves both lists.
  for (IndustryData& industry : Registry().IndustryDatas) m_IndustryBuyData.push_back({&industry});
  Recover();
}

void Player::ResetData() {
  tag_idleAbout = false;
  tag_mustpregnant = false;
  tag_resurgence = false;
  tag_upChildrenCount = false;
  tag_turnCoalToPetroleum = false;
  tag_allowSealNotShow = false;
  tag_upBallTeamIncomeRate = false;
  tag_reduceXianPianChangFreezeTime = false;
  tag_actArtisticYoungPeopleSkill = false;
  tag_sealItemDoublePrice = false;
  gamblingRate = 0;
  industryRateOfReturn = 0;
  increseRollFereRate = 1;
  tag_ShowGoodsMsgYear = true;
  ClearListItemName();
  ResetReputation();
  marriredTime = 0;
  // RollIdentity only ever sets this flag, so it has to be cleared before the next roll; clearing
  // it after Init would lose the result.
  tag_starWithNothing = false;
  tag_GetChildWhenOld = false;
  tag_childOwnHundredMillion = false;
  tag_aheadRich = false;
}

void Player::CalculateIndentity() {
  // Rolled in a ranked life too, where the tier then decides the cash and the opening line while
  // m_Identity keeps the roll.
  m_Identity = RollIdentity();
  addPlayerRecord(Tr("tx_code_PlayerNameRecord", EscapeMarkup(Profile().name)));

  const bool ranked = Registry().m_UIController->mode == LifeMode::kRanked;
  const Identity start = ranked ? IdentityOfTier(Profile().m_CurQualifyingMsg.bigLv, m_Identity) : m_Identity;
  switch (start) {
    case Identity::Difficult:
      money = difficult_Money;
      startRecordKey_ = "tx_code_PlayerStartRecord_01";
      break;
    case Identity::Normal:
      money = normal_Money;
      startRecordKey_ = "tx_code_PlayerStartRecord_02";
      break;
    case Identity::simple:
      money = simple_Money;
      startRecordKey_ = "tx_code_PlayerStartRecord_03";
      break;
  }
  Hints().ShowIdentity(start);
}

// Needs the key that CalculateIndentity has chosen, and reads the cash at the moment of the call.
void Player::RecordStartMoney() { addPlayerRecord(Tr(startRecordKey_, Registry().year, N0(money))); }

// The very first life is gentle, and every life starts rich until one has ended rich.
Identity Player::RollIdentity() {
  if (std::exchange(Profile().tag_FirstTimeIn, false)) {
    // Saved at once, so that leaving the first life early does not bring the gentle start back. In
    // that life swings of wealth cost no health below 1,000,000, later below 200,000.
    SaveProfile();
    ill_Money = 1'000'000;
    return Identity::simple;
  }
  ill_Money = 200'000;
  const int roll = RandomInt(0, 100);
  if (roll < difficult_P) tag_starWithNothing = true;
  if (!Profile().tag_unlockRollIdentity) return Identity::simple;
  // With the default chances of 5 and 10, a roll of 0 to 4 is difficult, 5 to 90 normal and
  // anything above 90 simple.
  if (roll < difficult_P) return Identity::Difficult;
  return roll > 100 - simple_P ? Identity::simple : Identity::Normal;
}

Money Player::GetTotalMoney() {
  // Saturating sums stop at the limit of Money instead of wrapping round. The warehouse counts at
  // its last valuation, so totalPackMoney must be brought up to date before this is relied on.
  Money total = SatAdd(money, GetTotalIndustryMoney());
  total = SatAdd(total, totalPackMoney);
  total = SatAdd(total, Registry().m_BBCController->GetTotalMoney());
  total = SatAdd(total, knapsackController->GetKnapsackValues());
  return total;
}

void Player::RecordByTotalMoney() {
  const Money total = GetTotalMoney();
  totalMoneyMax = std::max(totalMoneyMax, total);
  const auto recordOnce = [&](Money milestone, bool& recorded, const char* key) {
    // The milestone is tested before the exchange, or the flag would be used up too early. A jump
    // from 500,000 to 12,000,000 writes both the 1,000,000 and the 10,000,000 line in the same
    // year.
    if (total >= milestone && !std::exchange(recorded, true)) addPlayerRecord(ToText(Registry().year) + Tr(key));
  };
  recordOnce(10'000'000'000, recorded_.isTop_1, "tx_code_arriveTop1Record");
  recordOnce(5'000'000'000, recorded_.isTop_2, "tx_code_arriveTop2Record");
  recordOnce(1'000'000'000, recorded_.isTop_3, "tx_code_arriveTop3Record");
  recordOnce(1'000'000, recorded_.isMillionaire, "tx_code_arriveBRecord");
  recordOnce(10'000'000, recorded_.isMultimillionaire, "tx_code_arriveTRecord");
  recordOnce(100'000'000, recorded_.isBillionaire, "tx_code_arriveERecord");
}

void Player::RecordOpenCompany(const std::string& companyName) {
  if (std::exchange(recorded_.isCreateCompany, true)) return;
  addPlayerRecord(Tr("tx_code_createIndustryRecord", Registry().year, companyName));
}

void Player::RecordCloseCompany(const std::string& companyName) {
  if (std::exchange(recorded_.isCloseCompany, true)) return;
  addPlayerRecord(Tr("tx_code_closeIndustryRecord", Registry().year, companyName));
}

void Player::ChangeReputation(int delta) {
  // Added in 64 bits, so that a large delta cannot overflow before the clamp: 9,990 plus 50 ends
  // at 9,999.
  reputation = static_cast<int>(std::clamp(std::int64_t{reputation} + delta, -kReputationLimit, kReputationLimit));
}

void Player::TriggerReputationEvent() {
  const auto* row =
      LastReached(Registry().ReputationEvent_TriggerRate_Datas, reputation, &TriggerReputationEventRate::reputation);
  // The bonus is added in percentage points before rounding: a rate of 20 with a bonus of 5.4
  // gives 25. No row reached means no event.
  if (row && RandomInt(0, 100) < RoundToInt(row->rate + reputationTriggerRate)) ExecuteReputationEvent();
}

void Player::ExecuteReputationEvent() {
  if (reputation <= 0) return;
  const auto* event = LastReached(Registry().ReputationEvent_Datas, reputation, &ReputationEvent::reputation, 1);
  // A roll that succeeded can still bring nothing: a row without money counts as no event.
  if (!event || event->money == 0) return;
  Earn(event->money);
  Hints().ShowReputarionEventHint(WithLineBreaks(event->words), true);
}

void Player::IncreseReputationForHavingIndustry() {
  if (!ifHasIndustryForAppointment()) return;
  ChangeReputation(Registry().hasIndustryAddReputation);
  // Health is spared during an illness, while the reputation grows all the same.
  if (!Registry().isill) ChangeHealth(-1);
}

}  // namespace qianfan
