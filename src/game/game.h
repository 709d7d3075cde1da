#pragma once

#include <memory>

#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "foundation/language/language_package.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/singleton.h"
#include "foundation/tables/reade_data_csv.h"

namespace qianfan {

class Network;
class ServicesHost;

// One run of the game, from its first scene to quitting. It owns everything, and nothing outlives it; there is
// one at a time.
class Game {
 public:
  Game(Host host, LanguageType language);
  ~Game();

  void Tick(double seconds);
  // The app goes to the background, where it gets no ticks, or comes back.
  void Pause(bool paused);

  Scene& scene() { return scene_; }
  LanguageType language() const { return language_; }

 private:
  // Makes the host known before anything else is built, and forgets it after everything else has gone.
  struct CurrentHost {
    explicit CurrentHost(Host given) : host(std::move(given)) { Host::instance = &host; }
    ~CurrentHost() { Host::instance = nullptr; }
    Host host;
  };

  CurrentHost host_;
  LanguageType language_;
  bool paused_ = false;
  std::unique_ptr<ServicesHost> services_;
  std::unique_ptr<Network> network_;
  ReadeData_CSV tableReader_;
  LanguagePackage texts_;
  PlayerPrfsTools profile_;
  Scene scene_;
  Singletons singletons_{scene_};
};

}  // namespace qianfan
