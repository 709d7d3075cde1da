/*
 * Drives the HTTP and frame clients, and judges addresses by their text and the system's interface
 * list, without sending anything.
 */
#include "engine/net/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/text.h"

namespace qianfan {
namespace {

bool IsThisMachine(std::string_view address) {
  const std::string_view host = Split(address, "://").back();
  return host.starts_with("127.") || host.starts_with("localhost") || host == "::1";
}

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // trying is better than refusing
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    up |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

void Network::Poll() {
  http.Poll();
  socket.Poll();
}

bool Network::Reaches(std::string_view address) const {
  return !unplugged && (IsThisMachine(address) || AnyInterfaceIsUp());
}

bool IsIpAddress(const std::string& text) {
  // `c_str` would end at the zero byte, and `inet_pton` would accept the part before it.
  if (text.find('\0') != std::string::npos) return false;
  in6_addr address;
  return inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

}  // namespace qianfan
