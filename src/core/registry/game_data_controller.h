#pragma once

#include <memory>
#include <string>
#include <vector>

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
class PaymentController;
class Payment_Recreation_Gambling;
class SealController;
class ShopController;
struct DailyEvent_Item;
struct DailyEvent_TriggerRate;
struct IndustryData;
struct ItemData;
struct PropertyData;
struct SpendingData;

// Family
struct ClassmatesReunionTypeData;
class Appointment_Person;
class AppointmentController;
enum class CharactorSort;
enum class CompanyState;
struct CharacterData;
struct CompanyNameData;
struct CompanyStateData;
struct GrowUpData;
struct JobData;
struct SchoolData;

// Progression
class AchievementShow;
class ScienceTreeController;
class StoreCtrl;
class ChallengeController;
struct ChallengeItem;
struct Achievement_Item;
struct FamilyInfluenceItem;
struct ScienceTreeSonData;
struct StoreGoodsData;
class HeirloomCtrl;
enum class HeirloomPropertyType;
struct HeirloomIdleAboutItemWeightData;
struct HeirloomPropertyData;
struct HeirloomStrengthenCostData;
struct HeirloomTreasureData;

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

// Platform

inline constexpr int kStartingAge = 20;
inline constexpr int kMovieTimes = 5;
inline constexpr int kFreeRoomTimes = 3;
inline constexpr int kShopRefreshTimes = 10;

// The registry: through it every part of the game reaches the controllers, the tables and the state of the run.
// Tables are filled once, by the staged load, so a pointer to a record stays good.
class GameDataController : public Node {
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
  void InitBaseData();
  // The player's id with the remote services, made on first use.
  static std::string GetGuestId();

  // The life
  Player* m_Player = nullptr;
  UIController* m_UIController = nullptr;
  GameStrartController* m_GameStrartController = nullptr;
  GameOverUIController* m_GameOverUIController = nullptr;
  IconGatherController* m_IconGatherController = nullptr;
  OrderedMap<int, std::string> Base_Datas;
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
  bool showIllAD = false;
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
  int yearNum = 0;  // market draws of the first-run guide
  int goodsCount = 0;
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
  Money notChooseGoodPrice = 2'300;
  bool tag_sellNotChooseGoods = true;
  float nullFereOriginalWeight = 0;  // the partner lottery's weight of meeting nobody
  float nullFereWeight = 0;
  std::vector<ClassmatesReunionTypeData> ClassmatesReunion_TypeRate_Data;
  // By decade, the prestige that it takes to get into each circle.
  OrderedMap<int, std::vector<int>> ClassmatesReunion_HouseRanking_Datas;
  OrderedMap<int, std::vector<int>> ClassmatesReunion_CarRanking_Datas;

  // Progression
  AchievementShow* m_AchievementShow = nullptr;
  OrderedMap<int, Achievement_Item> Achievement_Item_Datas;
  ScienceTreeController* m_ScienceTreeController = nullptr;
  StoreCtrl* m_StoreCtrl = nullptr;
  std::vector<ScienceTreeSonData> ScienceTree_Datas;
  std::vector<ScienceTreeSonData> ScienceTree_DeleteLeaves_Datas;  // retired, and kept for the refund
  std::vector<FamilyInfluenceItem> FamilyInfluenceItem_Data;
  std::vector<FamilyInfluenceItem> FamilyInfluence_DeleteLeaves_Datas;
  std::vector<StoreGoodsData> StoreGoodsDiamond_Data;
  std::vector<StoreGoodsData> StoreGoodsTalent_Data;
  std::string scienceTreeVersion = "V2.3.0";  // a profile saved under another has its purchases refunded
  int familyLevel = 0;
  ChallengeController* m_ChallengeController = nullptr;
  std::vector<ChallengeItem> Challenge_Item_Datas;
  HeirloomCtrl* m_HeirloomCtrl = nullptr;
  OrderedMap<int, HeirloomTreasureData> m_HeirloomTreasureData;
  OrderedMap<HeirloomPropertyType, HeirloomPropertyData> m_HeirloomPropertyData;
  std::vector<HeirloomStrengthenCostData> m_HeirloomStrengthenCostData;
  std::vector<HeirloomIdleAboutItemWeightData> listHeirloomIdleAboutData_car;
  std::vector<HeirloomIdleAboutItemWeightData> listHeirloomIdleAboutData_house;
  OrderedMap<int, HeirloomIdleAboutItemWeightData> dicHeirloomIdleAboutData_company;  // by industry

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
  Money AddExRushValueStandard = 100'000'000;
  bool tag_MenuTopLoadFinished = false;
  bool tag_MenuFormerTopLoadFinished = false;
  bool tag_GameTopLoadFinished = false;
  bool tag_hasAnounce = false;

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

  // The base parameters, in the order of their keys 1001 to 1034
  Money gamblingN = 0;
  float gamblingP = 0;
  float gamblingRate = 0;
  double gamblingWinP = 0;
  Money appointN = 0;
  float appointP = 0;
  Money rewardForWatchMovie = 0;
  int sealShopItemAddReputation = 0;
  int hasIndustryAddReputation = 0;
  std::int64_t scienceTreeReputation = 0;
  int classmatesReunionReward = 0;
  float classmatesParamForTotalMoney_A = 0, classmatesParamForTotalMoney_B = 0, classmatesParamForTotalMoney_C = 0,
        classmatesParamForTotalMoney_D = 0, classmatesParamForTotalMoney_E = 0;
  float classmatesParamForReputation_A = 0, classmatesParamForReputation_B = 0, classmatesParamForReputation_C = 0,
        classmatesParamForReputation_D = 0, classmatesParamForReputation_E = 0;
  float classmatesParamForHealth_A = 0, classmatesParamForHealth_B = 0, classmatesParamForHealth_C = 0,
        classmatesParamForHealth_D = 0, classmatesParamForHealth_E = 0;
  int heirloom_rollCopper = 0;
  int heirloom_rollSilver = 0;
  int heirloom_rollGold = 0;
  float heirloom_treasureTimeRate = 0;
  float heirloom_goodLuckResurgence = 0;
  std::int64_t FTradeCompetitionCoefficient = 0;
  float heirloom_treasureIdleAboutRate = 0;
  float heirloom_treasureRagingStormRate = 0;
};

inline GameDataController& Registry() { return *GameDataController::_instance; }
inline Player& ThePlayer() { return *Registry().m_Player; }

}  // namespace qianfan
