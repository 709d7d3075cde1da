#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/registry/base_parameters.h"
#include "engine/base/numbers.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace qianfan {

// The life
class GameOverUIController;
class GameStrartController;
class IconGatherController;
class Player;
class UIController;
struct InHospitalRate;
struct ReputationEvent;
struct ScienceTreePoint;
struct TriggerReputationEventRate;

// Economy
class BuyController;
class IndustryController;
class Payment_Recreation_Gambling;
class PaymentController;
class SealController;
class ShopController;
struct DailyEvent_Item;
struct DailyEvent_TriggerRate;
struct IndustryData;
struct ItemData;
struct PropertyData;
struct SpendingData;

// Family
class Appointment_Person;
class AppointmentController;
enum class CharactorSort;
enum class CompanyState;
struct CharacterData;
struct ClassmatesReunionTypeData;
struct CompanyNameData;
struct CompanyStateData;
struct GrowUpData;
struct JobData;
struct SchoolData;

// Progression
class AchievementShow;
class ChallengeController;
class HeirloomCtrl;
class ScienceTreeController;
class StoreCtrl;
enum class HeirloomPropertyType;
struct Achievement_Item;
struct ChallengeItem;
struct FamilyInfluenceItem;
struct HeirloomIdleAboutItemWeightData;
struct HeirloomPropertyData;
struct HeirloomStrengthenCostData;
struct HeirloomTreasureData;
struct ScienceTreeSonData;
struct StoreGoodsData;

// Online
class AnnouncementManager;
class QualifyingController;
class TopController;
enum class Qualifying_BigLevel;
struct QualifyingBigLevel;
struct QualifyingRankingData;
struct QualifyingRewardData;
struct QualifyingRivalCharacter;
struct QualifyingRivalIncomeRate;
struct QualifyingSmallLevel;

// Company
class BBC_BallTeamController;
class BBC_CoalMineController;
class BBC_FilmingController;
class BBC_FTradeController;
class BBCController;
enum class AreaType;
struct BallTeamConfigData;
struct BallTeamData;
struct BBC_FTradeAreaData;
struct BBC_FTradeAssetStreamData;
struct BBC_FTradeMarketShareChangeRemark;
struct CoalMine_Event;
struct CoalMineConfigData;
struct CoalMineData;
struct FilmTables;
struct Research_Data;

// Idle mode
class OnHookCheckPoint;
class OnHookController;
struct OnHookItemLvData;
struct OnHookItemOriData;
struct OnHookMultiple;

inline constexpr int kStartingAge = 20;
inline constexpr int kMovieTimes = 5;
inline constexpr int kFreeRoomTimes = 3;
inline constexpr int kShopRefreshTimes = 10;

// The registry: through it every part of the game reaches the controllers, the tables and the state of the run.
// Tables are filled once, by the staged load, so a pointer to a record stays good. Each feature lists its
// controllers, then its tables, then its state.
class GameDataController : public Node, public BaseParameters {
 public:
  static inline GameDataController* _instance = nullptr;

  explicit GameDataController(Node* parent);
  ~GameDataController() override;

  // At the start of a life.
  void init();
  void UpdateItemMidDatas();
  // Draws this year's goods into `currentItems`.
  void GetCurrentItems();
  void GameOver() { isGameStart = false; }
  // The player's id with the remote services, made on first use.
  static std::string GetGuestId();

  // The life
  Player* m_Player = nullptr;
  UIController* m_UIController = nullptr;
  GameStrartController* m_GameStrartController = nullptr;
  GameOverUIController* m_GameOverUIController = nullptr;
  IconGatherController* m_IconGatherController = nullptr;
  std::vector<InHospitalRate> InHospitalRate_Datas;
  std::vector<TriggerReputationEventRate> ReputationEvent_TriggerRate_Datas;
  std::vector<ReputationEvent> ReputationEvent_Datas;
  std::vector<Money> Remark_TotalMoney_Datas;
  std::vector<int> Remark_Health_Datas;
  std::vector<int> Remark_Reputation_Datas;
  OrderedMap<std::string, std::string> Remark_Content_Datas;
  std::vector<ScienceTreePoint> ScienceTree_Point_Datas;
  std::vector<std::string> SensitiveWords_Data;
  int year = kStartingAge;  // the player's age
  bool isGameStart = false;
  bool isill = false;
  bool showIllAD = false;              // the next illness message offers a recovery
  bool tag_LocalSelfDataInit = false;  // the player has a name
  bool tag_onMain = false;             // the title menu is showing
  bool tag_enterGame = false;          // the loading screen has gone

  // Economy
  ShopController* m_ShopCtrl = nullptr;
  BuyController* m_BuyController = nullptr;
  SealController* m_SealController = nullptr;
  IndustryController* m_IndustryController = nullptr;
  PaymentController* m_PaymentController = nullptr;
  Payment_Recreation_Gambling* m_Payment_Recreation_Gambling = nullptr;
  std::vector<ItemData> itemDatas;
  OrderedMap<int, ItemData*> itemMidDatas;     // what this life's market may offer
  OrderedMap<int, ItemData*> itemSelectDatas;  // all goods
  std::vector<ItemData*> currentItems;         // on the market this year
  std::vector<IndustryData> IndustryDatas;
  std::vector<SpendingData> Payment_Recreation_Datas;
  std::vector<PropertyData> Payment_Car_Datas;
  std::vector<PropertyData> Payment_DwellingHouse_Datas;
  std::vector<SpendingData> Payment_Donation_Datas;
  std::vector<DailyEvent_TriggerRate> DailyEvent_Reputation_TriggerRate_Datas;
  std::vector<DailyEvent_Item> DailyEvent_Reputation_Content_Datas;
  int yearNum = 0;                  // market draws of the first-run guide
  int goodsCount = 0;               // the kinds chosen for trade
  int allowCreateCompanyCount = 1;  // industries held at once
  bool allowGoodsSealByHalfPrice = true;
  int movieTime = kMovieTimes;
  int getPackRoomTime = kFreeRoomTimes;
  int refeshShopTime = kShopRefreshTimes;

  // Family
  AppointmentController* m_AppointmentController = nullptr;
  OrderedMap<int, std::shared_ptr<Appointment_Person>> Appointment_Persons_Datas;
  std::vector<Appointment_Person*> Appointment_RollPersons_Datas;      // all who may ever be in the lottery
  std::vector<Appointment_Person*> Appointment_FactRollPersons_Datas;  // this life's lottery
  std::vector<Appointment_Person*> Appointment_FamilyInfluencePersons_Datas;
  std::vector<Appointment_Person*> Appointment_OnHookPersons_Datas;
  OrderedMap<int, CharacterData> Character_Datas;
  std::vector<GrowUpData> GrowUp_Data;  // from the cheapest upbringing to the richest
  std::vector<SchoolData> DomesticUniversity_Data, ForeignUniversity_Data;
  std::vector<JobData> Job_Data;
  OrderedMap<CharactorSort, std::vector<JobData*>> workAndCompanyChoose;
  OrderedMap<CompanyState, CompanyStateData> CompanyState_Data;
  std::vector<CompanyNameData> CompanyIndustryName_Data;
  std::vector<std::string> CompanyPlaceName_Data, CompanyMidName_Data, CompanySortName_Data;
  std::vector<std::string> SchoolPlaceName_Data, KindergartenName_Data, PrimarySchoolName_Data, JuniorSchoolName_Data,
      HighSchoolName_Data;
  std::vector<std::string> ChildName_Data;
  std::vector<ClassmatesReunionTypeData> ClassmatesReunion_TypeRate_Data;
  // By decade, the prestige that it takes to get into each circle.
  OrderedMap<int, std::vector<int>> ClassmatesReunion_HouseRanking_Datas;
  OrderedMap<int, std::vector<int>> ClassmatesReunion_CarRanking_Datas;
  Money notChooseGoodPrice = 2'300;    // paid for each unit of a partner's gift that this life's market does not trade
  bool tag_sellNotChooseGoods = true;  // that has still to be explained in this life
  float nullFereOriginalWeight = 0;    // the partner lottery's weight of meeting nobody
  float nullFereWeight = 0;            // the same, as talents and heirlooms have changed it in this life

  // Progression
  ScienceTreeController* m_ScienceTreeController = nullptr;
  StoreCtrl* m_StoreCtrl = nullptr;
  HeirloomCtrl* m_HeirloomCtrl = nullptr;
  AchievementShow* m_AchievementShow = nullptr;
  ChallengeController* m_ChallengeController = nullptr;
  std::vector<ScienceTreeSonData> ScienceTree_Datas;
  std::vector<ScienceTreeSonData> ScienceTree_DeleteLeaves_Datas;  // retired, and kept for the refund
  std::vector<FamilyInfluenceItem> FamilyInfluenceItem_Data;
  std::vector<FamilyInfluenceItem> FamilyInfluence_DeleteLeaves_Datas;
  std::vector<StoreGoodsData> StoreGoodsDiamond_Data;
  std::vector<StoreGoodsData> StoreGoodsTalent_Data;
  OrderedMap<int, HeirloomTreasureData> m_HeirloomTreasureData;
  OrderedMap<HeirloomPropertyType, HeirloomPropertyData> m_HeirloomPropertyData;
  std::vector<HeirloomStrengthenCostData> m_HeirloomStrengthenCostData;
  std::vector<HeirloomIdleAboutItemWeightData> listHeirloomIdleAboutData_car;
  std::vector<HeirloomIdleAboutItemWeightData> listHeirloomIdleAboutData_house;
  OrderedMap<int, HeirloomIdleAboutItemWeightData> dicHeirloomIdleAboutData_company;  // by industry
  OrderedMap<int, Achievement_Item> Achievement_Item_Datas;
  std::vector<ChallengeItem> Challenge_Item_Datas;
  std::string scienceTreeVersion = "V2.3.0";  // a profile saved under another has its purchases refunded
  int familyLevel = 0;                        // the sum of all talent levels

  // Online
  QualifyingController* m_QualifyingController = nullptr;
  TopController* m_TopController = nullptr;
  AnnouncementManager* m_AnnouncementManager = nullptr;
  std::vector<std::string> QualifyingPersonLastName_Data;
  std::vector<std::string> QualifyingPersonFirstName_Data;
  std::vector<std::string> QualifyingProvinceName_Data;
  OrderedMap<Qualifying_BigLevel, QualifyingBigLevel> dicQualifyingBigLevel;
  OrderedMap<int, QualifyingSmallLevel> dicSmallLevel;
  std::vector<QualifyingSmallLevel*> listSmallLevel;                // the lowest first
  OrderedMap<int, QualifyingRankingData> dicQualifyingRankingData;  // by place
  OrderedMap<int, QualifyingRivalCharacter> dicRivalCharacter;
  OrderedMap<int, QualifyingRivalIncomeRate> dicQualifyingRivalIncomeRateData;
  OrderedMap<int, QualifyingRewardData> dicQualifyingRewardData;
  Money AddExRushValueStandard = 100'000'000;  // the wealth at which a rival gets its one spurt
  bool tag_MenuTopLoadFinished = false;
  bool tag_MenuFormerTopLoadFinished = false;
  bool tag_GameTopLoadFinished = false;
  bool tag_hasAnounce = false;  // the server notice is open

  // Company
  BBCController* m_BBCController = nullptr;
  BBC_BallTeamController* m_BBC_BallTeamController = nullptr;
  BBC_CoalMineController* m_BBC_CoalMineController = nullptr;
  BBC_FilmingController* m_BBC_FilmingController = nullptr;
  BBC_FTradeController* m_BBC_FTradeController = nullptr;
  std::vector<BallTeamData> Ball_Team_Data;
  std::unique_ptr<BallTeamConfigData> m_BallTeamConfigData;
  std::vector<CoalMineData> m_CoalMineData_list;
  std::unique_ptr<CoalMineConfigData> m_CoalMineConfigData;
  std::vector<CoalMine_Event> m_CoalMine_Event_list;
  std::vector<Research_Data> ResearchData_List;
  std::unique_ptr<FilmTables> filmTables;
  OrderedMap<AreaType, BBC_FTradeAreaData> BBC_FTradeAreaData_data;
  std::vector<BBC_FTradeAssetStreamData> BBC_FTradeAssetStreamData_data;
  std::vector<BBC_FTradeMarketShareChangeRemark> BBC_FTradeRemarkData_data;
  int allowCreateBallTeamCount = 1;

  // Idle mode
  OnHookController* m_OnHookController = nullptr;
  OrderedMap<int, OnHookItemOriData> dicOnHookItemData;
  std::vector<OnHookItemLvData> listOnHookItemLvData;
  std::vector<OnHookCheckPoint> listOnHookCheckPoints;  // each with its row, its record and its items' records
  OrderedMap<int, OnHookMultiple> dicOnHookMultipleForQualifying;
  std::vector<OnHookMultiple> listOnHookMultipleForAchievement;
  bool tag_outside = false;  // time in the background is still to be paid
  float time_outside = 0;
  float time_outsideLowest = 40;
  float onHookOfflineMaxHours = 24;
  float onHookMulTimeMaxHours = 8;

  // Platform: which kind of rewarded ad is waiting for its reward
  bool tag_healthRecover = false;
  bool tag_delayRetired = false;
  bool tag_movieAD = false;
  bool tag_ADAddMoneyNew = false;
  bool tag_getPackRoomAD = false;
  bool tag_ScienceTreeAD = false;
  bool tag_DoubelSciencePointAD = false;
  bool tag_DoubelSciencePointAD_Qualifying = false;
  bool tag_DoubleOfflineIncome = false;
  bool tag_OnHookMulTime = false;
  bool tag_OnHookKeepLv = false;
  bool tag_OnHookTargetTimeIncome = false;
  bool tag_OnHookTargetTimeIncomeSpeedUp = false;
  bool tag_sealItemDoublePrice = false;
  bool tag_refeshShopAD = false;
  bool tag_getDiamond_main = false;
  bool tag_refresh = false;
};

inline GameDataController& Registry() { return *GameDataController::_instance; }
inline Player& ThePlayer() { return *Registry().m_Player; }

}  // namespace qianfan
