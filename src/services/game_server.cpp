#include "services/game_server.h"

#include <system_error>
#include <utility>

#include "engine/base/log.h"

namespace qianfan {

GameServer::GameServer() {
  On("heart_beat", [](const std::string& /*body*/) { return ServerMessage{"heart_beat_rsp", R"({"err":"ok"})"}; });
}

void GameServer::On(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

void GameServer::Start() {
  try {
    frames_.emplace([this](const std::string& json) { return Answer(json); });
  } catch (const std::system_error& error) {
    LogWarning(std::string("the stand-in game server cannot listen: ") + error.what());
  }
}

std::optional<std::string> GameServer::Answer(const std::string& json) const {
  const ServerMessage request = JsonTools::ReadMessage(json);
  const auto handler = handlers_.find(request.name);
  if (handler == handlers_.end()) return std::nullopt;
  const std::optional<ServerMessage> reply = handler->second(request.body);
  if (!reply) return std::nullopt;
  return JsonTools::StrToJson(reply->name, reply->body);
}

}  // namespace qianfan
