/*
 * Builds the component tree in one pass, feature by feature. The core step creates the registry,
 * the title menu, the main screen and the player. Later steps look these up, hang their own
 * components beneath them or beside them, and store the new addresses in the registry, the player,
 * the hints or a screen. Those stored pointers are the only links between the steps, so the order
 * of creation is also the order of dependency.
 */
#include "game/game_scene.h"

#include "company/bbc_controller.h"
#include "company/research/payment_easter_egg.h"
#include "core/hints/game_hint_controller.h"
#include "core/hints/main_hint_controller.h"
#include "core/life/guid_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/settlement/game_over_ui_controller.h"
#include "core/title/game_loading_controller.h"
#include "core/title/game_strart_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/daily_events/daily_event_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/buy_controller.h"
#include "economy/market/pack_control.h"
#include "economy/market/seal_controller.h"
#include "economy/market/shop_controller.h"
#include "economy/spending/payment_controller.h"
#include "economy/top_up/add_money.h"
#include "economy/top_up/watch_ad_add_money_new.h"
#include "family/children/child_controller.h"
#include "family/hospital/hospital_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/knapsack_show_fere.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/loader/file_controller.h"
#include "foundation/toolkit/button_controller.h"
#include "idle/on_hook_controller.h"
#include "online/leaderboards/top_controller.h"
#include "online/leaderboards/top_controller_for_menu.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/announcement_manager.h"
#include "online/server/location_by_ip.h"
#include "online/server/net_manager.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/diamond_ad.h"
#include "platform/ads/hint_health_broken_ad.h"
#include "platform/share/hint_for_comment.h"
#include "platform/share/share_controller.h"
#include "platform/share/title_links.h"
#include "progression/achievements/achievement_show.h"
#include "progression/challenge/challenge_controller.h"
#include "progression/heirlooms/heirloom_ctrl.h"
#include "progression/heirlooms/heirloom_guid.h"
#include "progression/heirlooms/heirloom_special_event.h"
#include "progression/heirlooms/heirloom_treasure_store.h"
#include "progression/heirlooms/knapsack_show_heirloom.h"
#include "progression/store/exchange_manager.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/hint_for_science_tree_point.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {

// A feature may put its components on the screens of those before it.
GameScene::GameScene(Node* parent, LanguageType language) : Node(parent, "GameScene") {
  // Each step may read only pointers that an earlier one has stored. The economy step needs the
  // UIController from the core, the heirloom step needs the talent panel and the store from the
  // progression step, and the online step needs the title menu. Moving a step ahead of what it
  // reads would make it follow a pointer that is not set yet.
  CreateCore();
  CreatePlatform();
  CreateEconomy();
  CreateFamily();
  CreateProgression();
  CreateHeirlooms();
  CreateOnline();
  CreateCompany();
  CreateIdleMode();
  CreateLoader(language);
}

void GameScene::CreateCore() {
  // The registry comes first because the lines below write into it, and the later methods fetch it
  // again through Registry().
  auto& registry = Create<GameDataController>();
  Create<GameSoundController>();
  Create<ButtonController>();
  Create<GameHintController>();
  Create<MainHintController>();
  registry.m_IconGatherController = &Create<IconGatherController>();
  registry.m_GameStrartController = &Create<GameStrartController>();
  registry.m_UIController = &Create<UIController>();
  // The player is created beneath the main screen's ui_obj, not beneath this node, so the
  // UIController has to exist and be registered by the line above.
  registry.m_Player = &registry.m_UIController->ui_obj.Create<Player>();
  registry.m_GameOverUIController = &Create<GameOverUIController>();
  Create<GuidController>();
}

void GameScene::CreatePlatform() {
  // The title menu belongs to GameStrartController, which the core step has registered. The ad and
  // the links go under that menu, while the other components here become children of the scene
  // itself.
  Node& menu = Registry().m_GameStrartController->menu;
  Create<ADManager>();
  Create<ShareController>();
  menu.Create<DiamondAd>();
  menu.Create<TitleLinks>();
  Hints().hintHealthBrokenAD = &Create<HintHealthBrokenAD>();
  Hints().objHintForComment = &Create<HintForComment>();
}

void GameScene::CreateEconomy() {
  GameDataController& registry = Registry();
  // The shop, pack, industry, spending and bag components are created on this screen's own nodes,
  // so they sit in the tree below their page.
  UIController& screen = *registry.m_UIController;
  registry.m_ShopCtrl = &screen.objMarket.Create<ShopController>();
  ThePlayer().m_Pack = &screen.objMarket.Create<PackControl>();
  registry.m_BuyController = &Create<BuyController>();
  registry.m_SealController = &Create<SealController>();
  registry.m_IndustryController = &screen.objIndustry.Create<IndustryController>();
  registry.m_PaymentController = &screen.objSpending.Create<PaymentController>(screen.ui_obj);
  // The casino is not created here. It is part of the PaymentController, so the pointer above must
  // be set first, and this one is good only as long as that controller lives.
  registry.m_Payment_Recreation_Gambling = &registry.m_PaymentController->payment_Recreation.casino;
  // The red point lies on the main screen, outside the bag's page, so it is passed in.
  ThePlayer().knapsackController = &screen.objKnapsack.Create<KnapsackController>(screen.objKnapsackRedPoint);
  screen.dailyEventController = &Create<DailyEventController>();
  Create<AddMoney>(screen.btnCinema);
  Hints().watchADAddMoneyNew = &Create<WatchADAddMoneyNew>();
}

void GameScene::CreateFamily() {
  UIController& screen = *Registry().m_UIController;
  Player& player = ThePlayer();
  Registry().m_AppointmentController =
      &screen.objAppointment.Create<AppointmentController>(screen.objAppointmentRedPoint);
  player.m_Payment_Recreation_RollFere = &Create<Payment_Recreation_RollFere>();
  // The bag is first used here and on the next line, which is why the KnapsackController of the
  // economy step must already be there.
  player.m_KnapsackShowFere = &Bag().objFere.Create<KnapsackShowFere>();
  player.m_ChildController = &Create<ChildController>(Bag().objChildren);
  Create<HospitalController>();
  Hints().m_ClassmatesReunionController = &Create<ClassmatesReunionController>();
}

void GameScene::CreateProgression() {
  GameDataController& registry = Registry();
  registry.m_AchievementShow = &Create<AchievementShow>();
  registry.m_ScienceTreeController = &Create<ScienceTreeController>();
  // The heirloom step places a page in this store and another in the ScienceTreeController above,
  // so both have to be registered before it runs.
  registry.m_StoreCtrl = &Create<StoreCtrl>();
  Create<ExchangeManager>();
  Hints().m_HintForScienceTreePoint = &Create<HintForScienceTreePoint>();
}

void GameScene::CreateHeirlooms() {
  GameDataController& registry = Registry();
  // The talent panel is the ScienceTreeController of the progression step. It receives the
  // heirloom page and, below, the pointer to its guide.
  ScienceTreeController& panel = TalentPanel();
  registry.m_HeirloomCtrl = &panel.objHeirloomPage.Create<HeirloomCtrl>();
  // The guide takes objAddTreasure from the HeirloomCtrl, so it can only be created after the line
  // above.
  panel.m_HeirloomGuid = &panel.Create<HeirloomGuid>(panel.HeirloomTab, registry.m_HeirloomCtrl->objAddTreasure);
  registry.m_StoreCtrl->objHeirloomPage.Create<HeirloomTreasureStore>();
  registry.m_UIController->m_HeirloomSpecialEvent = &Create<HeirloomSpecialEvent>();
  Bag().objHeirloom.Create<KnapsackShowHeirloom>();
}

void GameScene::CreateOnline() {
  GameDataController& registry = Registry();
  Create<NetManager>();
  Create<LocationByIP>();
  registry.m_AnnouncementManager = &Create<AnnouncementManager>();
  // The ranked mode joins two screens: it is given its start button from the title menu and the
  // ui_obj of the main screen.
  registry.m_QualifyingController = &Create<QualifyingController>(registry.m_GameStrartController->btnStart_qualifying,
                                                                  registry.m_UIController->ui_obj);
  auto& top = Create<TopController>();
  registry.m_TopController = &top;
  // The challenge page lies inside the leaderboards and gets a callback that hides them. The
  // capture refers to the controller itself, not to the local name, so it still works after this
  // method has returned, for as long as the controller exists.
  registry.m_ChallengeController = &top.objChallenge.Create<ChallengeController>([&top] { top.Hide(); });
  Create<TopControllerForMenu>();
}

void GameScene::CreateCompany() {
  GameDataController& registry = Registry();
  UIController& screen = *registry.m_UIController;
  auto& company = screen.ui_obj.Create<BBCController>(screen.tabs);
  registry.m_BBCController = &company;
  // These four are parts of the BBCController just created, registered on their own so that other
  // code can reach them directly. They are not separate nodes made here, and they go when the
  // controller goes.
  registry.m_BBC_BallTeamController = &company.m_BallTeamController;
  registry.m_BBC_CoalMineController = &company.m_CoalMineController;
  registry.m_BBC_FilmingController = &company.m_FilmingController;
  registry.m_BBC_FTradeController = &company.m_FTradeController;
  Create<Payment_EasterEgg>();
}

void GameScene::CreateIdleMode() { Registry().m_OnHookController = &Create<OnHookController>(); }

void GameScene::CreateLoader(LanguageType language) {
  // The loading screen is created first because the FileController takes it as an argument. Both
  // come after the rest of the scene, so the components above are in place when the loader is
  // constructed.
  auto& loadingScreen = Create<GameLoadingController>();
  Create<FileController>(language, loadingScreen);
}

}  // namespace qianfan
