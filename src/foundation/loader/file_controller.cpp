/*
 * Runs the start-up load as a task. OnFirstFrame prepares the script, then StartGame walks the
 * steps in order, runs their loaders one after the other and pauses after each step. When the last
 * step is done it prepares the features that build on the tables, enters the game and shows the
 * offline income. Loaders take no arguments, so they reach the registry and other shared objects
 * by themselves.
 */
#include "foundation/loader/file_controller.h"

#include <exception>
#include <vector>

#include "company/ball_team/ball_team_data.h"
#include "company/film/film_tables.h"
#include "company/mine/coal_mine_data.h"
#include "company/research/research_data.h"
#include "company/trade/bbc_ftrade_controller.h"
#include "company/trade/trade_tables.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/life_tables.h"
#include "core/title/game_loading_controller.h"
#include "core/title/game_strart_controller.h"
#include "economy/daily_events/daily_event_tables.h"
#include "economy/economy_tables.h"
#include "economy/spending/spending_tables.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/children/child_tables.h"
#include "family/partners/partner_tables.h"
#include "family/reunion/reunion_tables.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/language_package.h"
#include "foundation/tables/reade_data_csv.h"
#include "idle/on_hook_controller.h"
#include "idle/on_hook_tables.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/achievements/achievement_item.h"
#include "progression/challenge/challenge_item.h"
#include "progression/heirlooms/heirloom_tables.h"
#include "progression/store/store_goods_data.h"
#include "progression/talents/talent_tables.h"

namespace qianfan {
namespace {

// Loaders that run back to back without a frame between them, and the seconds to wait afterwards.
// They are plain function pointers, so a lambda used as a loader must not capture anything.
struct LoadStep {
  std::vector<void (*)()> loaders;
  float wait = 0.1f;
};

void BeginLoading() {
  Registry().tag_onMain = true;
  Registry().m_IconGatherController->SetAllDicIcon();
}

void LoadLanguageData() { LanguagePackage::instance->LoadLanguageData(FileController::instance->languageType); }

// Before the talent tables refund an older version's purchases, so that the menu can still tell that they will.
void LockTitleMenu() { Registry().m_GameStrartController->SetStartBtnUnenable(); }

// The number is a template argument because a function parameter would have to be captured, and
// the lambda could then no longer become a function pointer.
template <int dataNo>
LoadStep WordList() {
  // Half the usual wait, so the nine lists add 0.45 seconds instead of 0.9.
  return {{[] { LoadSensitiveWordsEvent(dataNo); }}, 0.05f};
}

// The order matters: later tables look things up in earlier ones.
std::vector<LoadStep> LoadSteps() {
  // A step without a number waits the default 0.1 seconds. The waits add up to 1 + 25 * 0.1 + 9 *
  // 0.05 = 3.95 seconds, on top of the loading itself. A new table must come after the tables that
  // it looks things up in.
  return {
      /*  0 */ {{BeginLoading}, 1},
      /*  1 */ {{LoadLanguageData, LoadBaseData, LockTitleMenu}},
      /*  2 */ {{LoadIndustryData, LoadItemData}},
      /*  3 */ {{LoadPayment_Recreation_Data, LoadPayment_Car_Data}},
      /*  4 */ {{LoadPayment_DwellingHouse_Data, LoadPayment_Donation_Data, LoadPayment_EasterEgg_Data}},
      /*  5 */ {{LoadAppointment_Person_Data}},
      /*  6 */ {{LoadCharacter_Data}},
      /*  7 */ {{LoadCompanyName_Data}},
      /*  8 */ {{LoadDomesticUniversity_Data}},
      /*  9 */ {{LoadForeignUniversity_Data}},
      /* 10 */ {{LoadGrowUp_Data, LoadJob_Data, LoadSchool_Data}},
      /* 11 */ {{LoadChildName_Data, LoadStartBusiness_Data, LoadAchievement_Data}},
      /* 12 */ {{LoadHealthData, LoadTriggerReputarionEventRateData, LoadReputarionEventData}},
      /* 13 */ {{LoadRemarkJudgeData}},
      /* 14 */
      {{LoadRemarkContentData, LoadDailyEvent_ReputationTriggerRateData, LoadDailyEvent_ReputationContentData}},
      /* 15 */ {{LoadScienceTree_Point_Data, LoadScienceTree_Data, LoadClassmatesReunion_TypeRate_Data}},
      /* 16 */ {{LoadBallTeamData, LoadBallTeamConfigData, LoadCoalMineData}},
      /* 17 */ {{LoadCoalMineConfigData, LoadCoalMineEvent}},
      /* 18 */
      {{LoadFilmRatingData, LoadActorsData, LoadDirectorData, LoadFilmingConfigData, LoadFilmNameData,
        LoadFilmLuckyNumData, LoadInvestFilmData}},
      /* 19 */ {{LoadClassmateReunionCarRankingEvent, LoadClassmateReunionHouseRankingEvent}},
      /* 20 */ WordList<1>(),
      /* 21 */ WordList<2>(),
      /* 22 */ WordList<3>(),
      /* 23 */ WordList<4>(),
      /* 24 */ WordList<5>(),
      /* 25 */ WordList<6>(),
      /* 26 */ WordList<7>(),
      /* 27 */ WordList<8>(),
      /* 28 */ WordList<9>(),
      /* 29 */ {{LoadFamilyInfluenceItemData}},
      /* 30 */ {{LoadChallengeData}},
      /* 31 */
      {{LoadHeirloomTreasureData, LoadHeirloomPropertyData, LoadHeirloomStrengthenCostData,
        LoadHeirloomIdleAboutItemWeightData}},
      /* 32 */ {{LoadStoreGoodsDiamond_Data, LoadStoreGoodsTalent_Data}},
      /* 33 */
      {{LoadQualifyingNameData, LoadQualifyingLevelData, LoadQualifyingRankingData, LoadQualifyingRivalCharacterData,
        LoadQualifyingRivalIncomeRateData, LoadQualifyingRewardData}},
      /* 34 */ {{LoadFTradeAreaData, LoadFTradeAssetStreamData, LoadFTradeRemarkData}},
      /* 35 */ {{LoadOnHookItemData, LoadOnHookItemLvData, LoadOnHookCheckPointData, LoadOnHookMultiple}, 0},
  };
}

// Prepares the features that need every table.
void Init() {
  MatchOnHookCheckPointItem();
  Registry().m_QualifyingController->Init();
  Idle().Init_Part1();
  Idle().m_OnHookSoloAddition.Init();
  Registry().m_BBC_FTradeController->Init();
}

// A loader that fails costs its own table, never the start of the game.
void RunLoader(void (*loader)()) {
  // Nothing is undone after a failure, so whatever the loader had stored before it threw remains.
  // Exceptions that do not derive from std::exception pass through.
  try {
    loader();
  } catch (const std::exception& error) {
    LogError(Format("a table failed to load: {0}", error.what()));
  }
}

}  // namespace

// Instanced publishes the object, which is how LoadLanguageData finds languageType. The loading
// screen is held by reference and used at the very end of the load, so it must live until then.
FileController::FileController(Node* parent, LanguageType language, GameLoadingController& loadingScreen)
    : Component(parent, "FileController"),
      Instanced(this),
      languageType(language),
      m_GameLoadingController(loadingScreen) {}

void FileController::OnFirstFrame() {
  // Must precede StartGame, whose loaders read through this same shared reader. The enum's number
  // is passed on: 0 for Simplified, 1 for Traditional.
  ReadeData_CSV::GetInstance().SetDataPath(static_cast<int>(languageType));
  LanguagePackage::instance->InitName(languageType);
  StartTask(StartGame());
}

Task FileController::StartGame() {
  // The loop keeps the returned vector alive in the coroutine across the waits, so `step` stays
  // valid after each co_await.
  for (const LoadStep& step : LoadSteps()) {
    for (const auto loader : step.loaders) RunLoader(loader);
    // Only here does the task hand control back, so a step with many loaders holds up the frame
    // for their whole duration.
    co_await Wait(step.wait);
  }
  // Init counts as a single loader: if one of its calls throws, the calls after it are skipped,
  // but the game is still entered.
  RunLoader(Init);
  m_GameLoadingController.EnterGame();
  Idle().m_OnHookOfflineIncome.ShowOfflineIncome();
}

}  // namespace qianfan
