#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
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

// What the receive thread keeps for the main thread. A server that sends more than this before it is read is hung up
// on, so that a flood costs a bounded amount of memory and time.
inline constexpr std::size_t kMostWaitingFrames = 256;
inline constexpr std::size_t kMostWaitingBytes = 2 << 20;
// How many of them the main thread takes at each tick.
inline constexpr std::size_t kFramesPerPoll = 16;
// The replies that a server keeps for a client that reads none of them.
inline constexpr std::size_t kMostUnsentBytes = 1 << 20;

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

  // What the receive thread has done becomes known only here, so that it holds still for a whole tick. It takes at
  // most kFramesPerPoll frames; until every frame that came before a hang-up has been taken, the state stays open.
  void Poll();
  const Status& status() const { return status_; }
  // The oldest first. The rest wait for the next call.
  std::vector<std::string> TakeReceived(std::size_t most = std::numeric_limits<std::size_t>::max());

  // As it is this very moment.
  Status LiveStatus() const;

 private:
  class Link;

  std::shared_ptr<Link> link_;
  Status status_;
  std::deque<std::string> received_;
};

// Listens on a free port of the loopback address. A connection that sends an impossible frame, or leaves more than
// kMostUnsentBytes of replies unread, is closed.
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
