/*
 * Builds one run of the game and drives it. Construction brings up the services and the network,
 * picks the language pack and fills the root with its first nodes before the scene starts. Ticks
 * then poll the network ahead of the scene, and destruction quits the scene before saving the
 * preferences.
 */
#include "game/game.h"

#include <utility>

#include "core/hints/store_notice.h"
#include "engine/net/network.h"
#include "foundation/language/multi_language_ctrl.h"
#include "game/game_scene.h"
#include "platform/compliance/tarn_game_init.h"
#include "services/services_host.h"

namespace qianfan {

Game::Game(Host host, LanguageType language)
    : host_(std::move(host)),
      language_(language),
      services_(std::make_unique<ServicesHost>(TheHost().settings, TheHost().dataFolder,
                                               language == LanguageType::ChineseTraditional)),
      network_(std::make_unique<Network>()) {
  const bool traditional = language == LanguageType::ChineseTraditional;
  MultiLanguageCtrl::Instance().ChangeLanguagePack(traditional ? PlatLanguage::zh_TW : PlatLanguage::zh_CN);
  texts_.LoadLanguageData(language);  // the first scene speaks before the tables are loaded
  // GameScene is created only when TarnGameInit runs this callback.
  scene_.root().Create<Tarn::TarnGameInit>([this] { scene_.root().Create<GameScene>(language_); });
  scene_.root().Create<StoreNotice>();
  scene_.Start();
}

Game::~Game() {
  // Components still save while quitting, as MTool does for the idle mode, so the preferences are
  // written out afterwards.
  scene_.Quit();
  Prefs().Save();
}

void Game::Tick(double seconds) {
  if (paused_) return;
  network_->Poll();
  scene_.Tick(seconds);
}

void Game::Pause(bool paused) {
  // Repeating the current state does not reach the scene.
  if (std::exchange(paused_, paused) != paused) scene_.Pause(paused);
}

}  // namespace qianfan
