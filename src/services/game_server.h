#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/frame_sockets.h"
#include "engine/net/json_tools.h"

namespace qianfan {

// The stand-in game server. By itself it knows only the heart beat; services add their messages.
class GameServer {
 public:
  // Takes a message's body and gives the reply, if there is one. Handlers run on the server's thread, one at a time.
  using Handler = std::function<std::optional<ServerMessage>(const std::string& body)>;

  GameServer();

  // Before `Start`.
  void On(const std::string& name, Handler handler);
  void Start();

  // Null unless it listens.
  FrameServer* frames() { return frames_ ? &*frames_ : nullptr; }
  int port() const { return frames_ ? frames_->port() : 0; }

 private:
  std::optional<std::string> Answer(const std::string& json) const;

  std::map<std::string, Handler> handlers_;
  std::optional<FrameServer> frames_;
};

}  // namespace qianfan
