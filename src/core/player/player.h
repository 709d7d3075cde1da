#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/player/identity.h"
#include "economy/industry/industry_buy_data.h"
#include "economy/market/item_pack.h"
#include "engine/base/numbers.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class Appointment_Person;
class ChildController;
class KnapsackController;
class KnapsackShowFere;
class PackControl;
class Payment_Recreation_RollFere;

enum class PackResult { kNoRoom = -2, kTooManyKinds = -1, kDone = 1 };

// The state of the current life. Its rules lie in player.cpp (start, wealth, record, reputation), player_health.cpp
// and player_holdings.cpp.
class Player : public Node {
 public:
  static constexpr int kFullHealth = 100;
  static constexpr int kRetirementAge = 70;
  static constexpr std::int64_t kStartingRoom = 100;

  explicit Player(Node* parent) : Node(parent, "Player") {}

  // Prepares a new life. Reputation, perks and flags are put back by `ResetData` when the last one ends.
  void Init();
  void ResetData();
  void AddMaxYear(int years) { year_Max += years; }

  // Wealth. Cash may become negative.
  void Earn(Money amount) { money = SatAdd(money, amount); }
  void Pay(Money amount) { money = SatSub(money, amount); }
  Money GetTotalMoney();
  void UpdateLastTotalMoney() { lastTotalMoney = GetTotalMoney(); }

  // The record of the life
  void addPlayerRecord(std::string line) { m_RecordList.push_back(std::move(line)); }
  // Once the talents have added theirs: the cash that the player set out with.
  void RecordStartMoney();
  void RecordByTotalMoney();
  void RecordOpenCompany(const std::string& companyName);
  void RecordCloseCompany(const std::string& companyName);

  // Reputation
  void ChangeReputation(int delta);
  void ResetReputation() { reputation = 0; }
  void TriggerReputationEvent();
  void IncreseReputationForHavingIndustry();

  // Health
  void ChangeHealth(int delta);
  void Hospital(Money costMoney);
  // A large swing of wealth within a year may cost health.
  void UpdateCurrentTotalMoney();
  // Counts an illness down, or rolls for a new one: every year, and after every trade.
  void UpdateillTime();
  // What every trade costs: one health and a roll for illness.
  void StrainFromTrade();
  void GetIll();
  // Ends an illness, at full health.
  void Recover();
  // Also makes the player ill at no health, without the good-luck roll.
  void UpdateHealthIcon();
  void ShowIdleAboutIcon();

  // The warehouse
  PackResult BuyItemToPack(const Item_Pack& item);
  PackResult BuyItemToPackForAppointment(const Item_Pack& item);
  void BuyPackRoom(std::int64_t count, Money perRoomPrice);
  void GrantPackRoom(std::int64_t count);
  bool SealItem(const std::string& itemName, std::int64_t count, double sealPrice);
  bool GetSealItemTagMul(const std::string& itemName) const;
  int GetIndexByName(const std::string& itemName) const;
  std::int64_t FreeRoom() const;
  void ShowPackRedPoint(const std::string& itemName) const;
  void ClosePackRedPoint() const;
  void UpdatePackTotalMoney();
  // The warehouse at the latest market prices, leaving the sale bonus as it is.
  void ValuePack();
  void ClearListItemName() { listItemName.clear(); }
  Money GetAllItemValueForRagingStorm() const;
  void SealAllItemForRagingStorm();

  // Industries; `typeNo` is the index in the table
  void BuyIndustry(int typeNo, std::int64_t count, double price, IndustryState state, bool ignorePay);
  // What such a purchase takes from the cash: whole yuan, the fraction cut off.
  static Money IndustryCost(std::int64_t count, double price) {
    return TruncToLong(static_cast<double>(count) * price);
  }
  bool SaleIndustry(int typeNo, std::int64_t count, double salePrice, bool extraIncom, bool canMul);
  Money IndustryClose(int typeNo);
  void UpdateAllIndustryBuyData();
  void UpdateAllIndustryIncom();
  void UpdateTotalIndustryMoney();
  Money GetTotalIndustryMoney();
  // The player holds as many other industries as are allowed at once.
  bool ifHasIndustry(int typeNo) const;
  bool ifHasIndustryForAppointment() const;
  void RefreshIndustryVix(float priceVix);
  // Null when there is no such industry.
  IndustryBuyData* GetIndustryBuyData(int typeNo);

  // The components that hold the rest of the life
  PackControl* m_Pack = nullptr;
  KnapsackController* knapsackController = nullptr;
  KnapsackShowFere* m_KnapsackShowFere = nullptr;
  ChildController* m_ChildController = nullptr;
  Payment_Recreation_RollFere* m_Payment_Recreation_RollFere = nullptr;

  // Starting circumstances
  int difficult_P = 5;
  int simple_P = 10;
  Money unlockRollIdentityMoney = 10'000'000;
  int difficult_Money = 5'000;
  int normal_Money = 10'000;
  int simple_Money = 100'000;
  Identity m_Identity = Identity::Normal;

  // Standing
  Money money = 5'000;
  int reputation = 0;
  int health = kFullHealth;
  int year_Max = kRetirementAge;
  Money totalIndustryMoney = 0;
  Money totalPackMoney = 0;
  Money gameOverMoney = 0;
  Money lastTotalMoney = 0;
  Money currentTotalMoney = 0;
  Money totalMoneyMax = 0;
  Money gamblingMoney = 0;  // paid out by the casino in this life
  std::vector<std::string> m_RecordList;

  // Illness
  int illFreezeTime = 2;    // the years that it lasts
  int currentillTime = -1;  // the years left; -1 when well
  int ill_P = 25;
  int ill_Money = 500'000;  // below this wealth, swings cost no health
  int ill_decHealth = 10;
  float ill_Height = 1.5f;
  float ill_low = 0.5f;

  // Holdings
  std::vector<Item_Pack> m_Items;
  int packItemType_Conut = 5;
  std::int64_t item_MaxCount = kStartingRoom;
  std::int64_t item_CurrentCount = 0;
  std::vector<std::string> listItemName;  // goods sold at a gain this year
  std::vector<IndustryBuyData> m_IndustryBuyData;
  Money eachIncomeMoney = 0;  // this year's industry income

  // Family
  Appointment_Person* fere = nullptr;  // the spouse
  int marriredTime = 0;
  int reunionGetFirstCount = 0;
  int chileExtraProperty = 0;

  // What talents, heirlooms and partners change. Rates and discounts are in percent.
  double sealItemUpRate = 0;
  double sealIndustryUpRate = 0;
  double industryRateOfReturn = 0;
  float gamblingRate = 0;
  double reputationTriggerRate = 0;
  double discountForAssociate = 0;
  double discountForCar = 0;
  double discountForHouse = 0;
  double buyItemDiscount = 0;
  // These four are factors.
  double rateForSciencePoint = 1;
  double filmIncomeUpRate = 1;
  float increseRollFereRate = 1;
  std::int64_t ragingStormIncomeMul = 4;

  // Perks, each followed by the number that it brings into play
  bool tag_mustpregnant = false;
  bool tag_resurgence = false;
  bool tag_upChildrenCount = false;
  int childrenHighestLimit = 6;
  bool tag_turnCoalToPetroleum = false;
  double upPetroleumIncomeRate = 1.15;
  bool tag_allowSealNotShow = false;
  double SealNotShowMul = 3;
  bool tag_upBallTeamIncomeRate = false;
  double upBallTeamIncomeRate = 2;
  bool tag_reduceXianPianChangFreezeTime = false;
  int xinPianChangFreezeTime = 1;
  bool tag_sealItemDoublePrice = false;
  double sealItemDoublePriceMul = 2;

  // This year
  bool tag_ShowGoodsMsgYear = true;
  bool tag_idleAbout = false;                    // a year off: no trading or spending
  bool tag_actArtisticYoungPeopleSkill = false;  // the spouse's skill follows the next illness message

  // For the achievements at the end of the life
  bool tag_starWithNothing = false;
  bool tag_GetChildWhenOld = false;
  bool tag_childOwnHundredMillion = false;
  bool tag_aheadRich = false;

 private:
  void CalculateIndentity();
  const char* startRecordKey_ = nullptr;  // the start of the story, by the family that the life began in
  Identity RollIdentity();
  void ExecuteReputationEvent();
  void JudgeInHospitalByRate();
  bool CheckResurgence() const;
  bool SavedByGoodLuck();
  void ShowHealthLevel();
  void ShowIllState(bool ill);

  // Which lines have been recorded in this life.
  struct Recorded {
    bool isMillionaire = false, isMultimillionaire = false, isBillionaire = false;
    bool isTop_1 = false, isTop_2 = false, isTop_3 = false;
    bool isCreateCompany = false, isCloseCompany = false;
  } recorded_;

  Node objHealthState{this, "objHealthState"};
  ui::Image imgHealthIcon{&objHealthState, "imgHealthIcon"};
  Node objIllState{this, "objIllState", kHidden};
};

}  // namespace qianfan
