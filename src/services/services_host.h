#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/instanced.h"
#include "services/compliance_service.h"
#include "services/game_server.h"
#include "services/web_server.h"

namespace qianfan {

class Network;
class Settings;

// Says where each remote service is. For one whose host is not set, it runs a stand-in inside this process, which the
// clients reach over the loopback address just as they would the real one.
class ServicesHost : public Instanced<ServicesHost> {
 public:
  // A stand-in speaks in the player's script, as the game itself does; a real service sends what it sends.
  ServicesHost(const Settings& settings, const std::filesystem::path& dataFolder, bool traditional);

  // `hostSetting` names the setting that holds a web service's address, such as "contentHost".
  bool StandsIn(std::string_view hostSetting) const;
  // With its scheme and without a closing slash.
  std::string WebAddress(std::string_view hostSetting) const;
  Endpoint GameServerAddress() const;

  // An outage of all stand-ins, or its end.
  void SetDown(bool down);
  // Whether anything is on its way between the clients and the stand-ins.
  bool IsBusyWith(const Network& network);

  ComplianceService compliance;

 private:
  std::string GameServerHost() const;

  const Settings& settings_;
  // The servers come last, so that their threads end before anything that their handlers use.
  WebServer web_;
  GameServer gameServer_;
};

inline ServicesHost& Services() { return *ServicesHost::instance; }

}  // namespace qianfan
