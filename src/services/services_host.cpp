#include "services/services_host.h"

#include "engine/host/settings.h"
#include "engine/net/network.h"
#include "services/research_service.h"
#include "services/score_service.h"
#include "services/web_services.h"

namespace qianfan {

ServicesHost::ServicesHost(const Settings& settings, const std::filesystem::path& dataFolder, bool traditional)
    : Instanced(this), settings_(settings) {
  const auto standInText = [&](std::string_view key) { return settings.Text(key, traditional); };
  if (StandsIn("contentHost")) {
    ServeContent(web_, standInText("standInNoticeTitle"), standInText("standInNotice"), standInText("standInAbout"));
  }
  if (StandsIn("ipEchoHost")) ServeIpEcho(web_);
  if (StandsIn("mapHost")) ServeIpLocation(web_, standInText("standInProvince"));
  if (StandsIn("anti_host")) compliance.ServeOn(web_);
  web_.Start();

  if (!GameServerHost().empty()) return;
  const std::filesystem::path folder = dataFolder / "services";
  ServeScores(gameServer_, folder / "scores.json", settings.Int("targetSeason"));
  ServeResearch(gameServer_, folder / "research.json", settings.List("standInResearchPrices"));
  gameServer_.Start();
}

bool ServicesHost::StandsIn(std::string_view hostSetting) const { return settings_.Text(hostSetting).empty(); }

std::string ServicesHost::WebAddress(std::string_view hostSetting) const {
  if (StandsIn(hostSetting)) return web_.address();
  std::string address = settings_.Text(hostSetting);
  if (address.ends_with('/')) address.pop_back();
  return address;
}

std::string ServicesHost::GameServerHost() const {
  return settings_.Text(settings_.Flag("useLocalServer") ? "serverIp" : "gameServerHost");
}

Endpoint ServicesHost::GameServerAddress() const {
  const std::string host = GameServerHost();
  if (host.empty()) return {"127.0.0.1", gameServer_.port()};
  return {host, settings_.Int("gameServerPort")};
}

void ServicesHost::SetDown(bool down) {
  web_.SetDown(down);
  if (FrameServer* frames = gameServer_.frames()) frames->SetDown(down);
}

bool ServicesHost::IsBusyWith(const Network& network) {
  if (network.http.IsFetching(web_.address() + "/")) return true;
  const FrameClient::Status client = network.socket.LiveStatus();
  if (client.state == FrameClient::State::kClosed || client.serverPort != gameServer_.port()) return false;
  const FrameServer* const server = gameServer_.frames();
  return server && server->TrafficWith(client.localPort) != client.traffic;
}

}  // namespace qianfan
