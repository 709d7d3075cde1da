#pragma once

#include <string>
#include <string_view>

#include "engine/base/instanced.h"
#include "engine/net/frame_sockets.h"
#include "engine/net/http_client.h"

namespace qianfan {

// The game's ways to other machines. `Game` polls them before every tick.
class Network : public Instanced<Network> {
 public:
  Network() : Instanced(this) {}

  void Poll();
  // Whether there is any network on which a host, or a URL's host, could be. This machine itself needs none.
  bool Reaches(std::string_view address) const;

  HttpClient http;
  FrameClient socket;
  // For tests: `Reaches` denies everything, as on a device without a network.
  bool unplugged = false;
};

inline Network& TheNetwork() { return *Network::instance; }

// IPv4 or IPv6, and nothing besides.
bool IsIpAddress(const std::string& text);

}  // namespace qianfan
