#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace qianfan {

// One end of a loopback connection, worked byte by byte from the test's own thread.
class RawSocket {
 public:
  RawSocket() = default;
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  ~RawSocket() {
    HangUp();
    close(listener_);
  }

  // Takes a free port, on which connections are refused until `Listen`.
  int Bind() {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }
  void Listen() const { listen(listener_, 8); }
  bool HasCaller() const { return Readable(listener_, 0); }
  void Accept() {
    HangUp();
    peer_ = accept(listener_, nullptr, nullptr);
    const int on = 1;
    setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  bool Connect(int port) {
    const sockaddr_in address = Loopback(port);
    peer_ = socket(AF_INET, SOCK_STREAM, 0);
    return connect(peer_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  // False once the other end has hung up.
  bool Write(std::string_view bytes) const {
    return send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  // Fewer bytes when the other end hangs up, or keeps quiet for ten seconds.
  std::string Read(std::size_t count) const {
    std::string bytes;
    for (char byte; bytes.size() < count && Readable(peer_, 10'000) && recv(peer_, &byte, 1, 0) == 1;) bytes += byte;
    return bytes;
  }
  void HangUp() {
    if (peer_ >= 0) close(peer_);
    peer_ = -1;
  }

 private:
  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }
  static bool Readable(int socket, int milliseconds) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    return poll(&wanted, 1, milliseconds) > 0;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int peer_ = -1;
};

}  // namespace qianfan
