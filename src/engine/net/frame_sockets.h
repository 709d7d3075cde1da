#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The two ends of a TCP connection that carries frames. Each does its waiting on a thread of its own.
namespace qianfan {

struct Endpoint {
  std::string host;
  int port = 0;
};

// The frames that have passed on one connection. Once both ends count the same, nothing is on its way.
struct FrameTraffic {
  int requests = 0;
  int replies = 0;
  bool operator==(const FrameTraffic&) const = default;
};

class FrameClient {
 public:
  enum class State { kClosed, kConnecting, kOpen };
  struct Status {
    State state = State::kClosed;
    std::string error;  // why it closed, unless the server simply hung up
    int serverPort = 0;
    int localPort = 0;
    FrameTraffic traffic;
  };

  FrameClient() = default;
  ~FrameClient() { Close(); }
  FrameClient(const FrameClient&) = delete;
  FrameClient& operator=(const FrameClient&) = delete;

  // None of these waits for the network, not even for a name look-up.
  void Connect(const Endpoint& server);
  void Send(const std::string& json);
  void Close();

  // What the receive thread has done becomes known only here, so that it holds still for a whole tick.
  void Poll();
  const Status& status() const { return status_; }
  std::vector<std::string> TakeReceived();

  // As it is this very moment.
  Status LiveStatus() const;

 private:
  class Link;

  std::shared_ptr<Link> link_;
  Status status_;
  std::vector<std::string> received_;
};

// Listens on a free port of the loopback address. A connection that sends an impossible frame is closed.
class FrameServer {
 public:
  // Gives the reply to a frame's text, if it has one. It runs on the server's thread.
  using Answer = std::function<std::optional<std::string>(const std::string& json)>;

  // Throws std::system_error when it cannot listen.
  explicit FrameServer(Answer answer);
  ~FrameServer();

  int port() const;
  // While it is down, it hangs up on everyone.
  void SetDown(bool down);
  // Nothing for a client that it is not connected to.
  std::optional<FrameTraffic> TrafficWith(int clientPort) const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
};

}  // namespace qianfan
