/*
 * Carries frames over TCP from both ends, with an asio context on a thread of its own at each. On
 * the client a `Link` lives for one connection: it finds the host, connects, hands the socket to a
 * `FrameSocket` and queues the incoming texts under its mutex until `Poll` moves them to the
 * caller's side. On the server the `Listener` gives each accepted client a `FrameSocket` and
 * writes the answer to each text back through it. A `FrameSocket` has no lock, so other threads
 * reach it by posting to its context.
 */
#include "engine/net/frame_sockets.h"

#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/frames.h"

namespace qianfan {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds kConnectTimeout{5};

// Reads and writes the frames of a connected socket, on the thread that runs the socket's context.
class FrameSocket : public std::enable_shared_from_this<FrameSocket> {
 public:
  // Without Nagle's delay a small frame leaves at once instead of waiting for more data to join
  // it.
  explicit FrameSocket(tcp::socket socket) : socket_(std::move(socket)) {
    std::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
  }

  // The handler holds `self`, so the socket object outlives its owner's pointer until the pending
  // read has ended. A peer that hangs up in the ordinary way gives an empty reason.
  void Read() {
    socket_.async_read_some(asio::buffer(recvData), [self = shared_from_this()](std::error_code error, auto recvLen) {
      if (error) return self->Close(error == asio::error::eof ? "" : error.message());
      self->Receive({self->recvData.data(), recvLen});
    });
  }

  // One write runs at a time, because two overlapping `async_write` calls could mix their bytes on
  // the stream. A queue of exactly one means that none was running; otherwise the handler in
  // `WriteFirst` goes on to the new frame.
  void Write(const std::string& json) {
    sendData.push_back(GetDataPackage(json));
    unsentBytes_ += sendData.back().size();
    if (unsentBytes_ > mostUnsentBytes) return Close("the peer reads nothing of what it is sent");
    if (sendData.size() == 1) WriteFirst();
  }

  // Closing makes the pending read and write end with an error, and their handlers come here
  // again. The check for an open socket stops them, so `onClosed` runs at most once.
  void Close(const std::string& why) {
    if (!socket_.is_open()) return;
    std::error_code ignored;
    socket_.close(ignored);
    onClosed(why);
  }

  // False when the text cannot be taken: the connection is then closed.
  std::function<bool(std::string)> onText;
  // Called without a check, as `onText` is, so both must be set before the first `Read`.
  std::function<void(const std::string& why)> onClosed;
  std::size_t mostUnsentBytes = std::numeric_limits<std::size_t>::max();

 private:
  void Receive(std::string_view bytes) {
    // A read may have succeeded just before the socket was closed; its bytes are dropped.
    if (!socket_.is_open()) return;
    std::vector<std::string> texts;
    const bool framed = reader_.Read(bytes, texts);
    // Frames that were whole before an impossible length are still handled; only then does the
    // connection close. The next read starts after all of them, so `recvData` is not overwritten
    // while in use.
    for (std::string& text : texts) {
      if (!onText(std::move(text))) return Close("the peer sends faster than its frames are handled");
    }
    if (!framed) return Close("a frame has an impossible length");
    Read();
  }

  void WriteFirst() {
    // The buffer only points into the front string, which must stay put until the handler runs.
    // Adding to the back of a deque leaves references to its elements valid.
    asio::async_write(socket_, asio::buffer(sendData.front()),
                      [self = shared_from_this()](std::error_code error, auto) {
                        if (error) return self->Close("断线" + error.message());
                        self->unsentBytes_ -= self->sendData.front().size();
                        self->sendData.pop_front();
                        if (!self->sendData.empty()) self->WriteFirst();
                      });
  }

  tcp::socket socket_;
  FrameReader reader_;
  std::array<char, kLongestFrame> recvData;
  std::deque<std::string> sendData;
  std::size_t unsentBytes_ = 0;
};

}  // namespace

// One connection of the client, from the name look-up to its end.
class FrameClient::Link : public std::enable_shared_from_this<Link> {
 public:
  void Start(const Endpoint& server) {
    status_ = {.state = State::kConnecting, .serverPort = server.port};
    // The pending timer also gives `run` something to wait for, or it would return while a name is
    // still being looked up. A bare `this` is enough in the context's handlers, since they run on
    // the thread that `Stop` joins.
    deadline_.async_wait([this](std::error_code cancelled) {
      if (!cancelled) Fail("the connection timed out");
    });
    std::error_code notAnAddress;
    const asio::ip::address ip = asio::ip::make_address(server.host, notAnAddress);
    // A numeric address goes straight to connecting. The look-up thread holds `self`, since it can
    // outlive `Stop`; what it posts to a stopped context is never run.
    if (notAnAddress) {
      // A look-up cannot be interrupted, so nobody ever waits for its thread.
      std::thread([self = shared_from_this(), server] { self->LookUp(server); }).detach();
    } else {
      ConnectTo({ip, static_cast<asio::ip::port_type>(server.port)});
    }
    connectThread = std::thread([this] { io_.run(); });
  }

  void Stop() {
    io_.stop();
    connectThread.join();
  }

  void Send(const std::string& json) {
    const std::scoped_lock lock(mutex_);
    if (status_.state != State::kOpen) return;
    ++status_.traffic.requests;
    // `frames_` belongs to the context's thread, so the write is posted there. The request already
    // counts now, before a byte is sent, which keeps the two ends' counts apart while it travels.
    asio::post(io_, [this, json] { frames_->Write(json); });
  }

  Status status() const {
    const std::scoped_lock lock(mutex_);
    return status_;
  }

  Status Collect(std::deque<std::string>& texts, std::size_t most) {
    const std::scoped_lock lock(mutex_);
    // A flood also voids the frames that an earlier `Poll` moved to the client but nobody has
    // taken yet.
    if (flooded_) texts.clear();
    for (; most > 0 && !received_.empty(); --most) {
      waitingBytes_ -= received_.front().size();
      texts.push_back(std::move(received_.front()));
      received_.pop_front();
    }
    Status status = status_;
    // A closed link still reports `kOpen` while frames wait here, so the caller sees the end only
    // after the last of them.
    if (!received_.empty()) status.state = State::kOpen;
    return status;
  }

 private:
  // Blocks on its own thread and touches no state of the link but the context, to which it posts
  // the outcome. Only the first address found is tried.
  void LookUp(const Endpoint& server) {
    std::error_code error;
    const auto found = tcp::resolver(io_).resolve(server.host, std::to_string(server.port), error);
    if (error) return asio::post(io_, [this, error] { Fail(error.message()); });
    asio::post(io_, [this, iep = found.begin()->endpoint()] { ConnectTo(iep); });
  }

  void ConnectTo(const tcp::endpoint& iep) {
    socket_.async_connect(iep, [this](std::error_code error) { error ? Fail(error.message()) : SocketReceive(); });
  }

  void SocketReceive() {
    // The deadline covers the look-up and the connecting, not the open connection.
    deadline_.cancel();
    std::error_code ignored;
    // Asked before the socket is moved away on the next line.
    const int localPort = socket_.local_endpoint(ignored).port();
    frames_ = std::make_shared<FrameSocket>(std::move(socket_));
    frames_->onText = [this](std::string text) { return DistributionMessage(std::move(text)); };
    frames_->onClosed = [this](const std::string& why) { Fail(why); };
    frames_->Read();
    // `kOpen` is published only once `frames_` is set, so a `Send` that sees it posts a write that
    // finds the socket object.
    const std::scoped_lock lock(mutex_);
    status_.state = State::kOpen;
    status_.localPort = localPort;
  }

  bool DistributionMessage(std::string text) {
    const std::scoped_lock lock(mutex_);
    // Either limit is enough: the 257th waiting frame, or one byte above 2,097,152. The false
    // result makes `FrameSocket` close, which leads to `Fail` with the reason.
    waitingBytes_ += text.size();
    received_.push_back(std::move(text));
    ++status_.traffic.replies;
    if (received_.size() <= kMostWaitingFrames && waitingBytes_ <= kMostWaitingBytes) return true;
    // Nothing of a flood is handled.
    flooded_ = true;
    received_.clear();
    waitingBytes_ = 0;
    return false;
  }

  void Fail(const std::string& why) {
    // Ends `run`, so no later handler changes the status. The thread stays joinable until `Stop`.
    io_.stop();
    const std::scoped_lock lock(mutex_);
    status_.state = State::kClosed;
    status_.error = why;
  }

  asio::io_context io_;
  tcp::socket socket_{io_};
  asio::steady_timer deadline_{io_, kConnectTimeout};
  std::shared_ptr<FrameSocket> frames_;
  std::thread connectThread;

  mutable std::mutex mutex_;
  Status status_;
  std::deque<std::string> received_;
  std::size_t waitingBytes_ = 0;
  bool flooded_ = false;
};

void FrameClient::Connect(const Endpoint& server) {
  Close();
  try {
    auto link = std::make_shared<Link>();
    link->Start(server);
    // Kept only after `Start` has succeeded, so `Close` never joins a thread that did not start.
    // After a failure the state stays `kClosed` with the error beside it.
    link_ = std::move(link);
    status_.state = State::kConnecting;
  } catch (const std::system_error& error) {
    status_.error = error.what();
  }
}

void FrameClient::Send(const std::string& json) {
  if (link_) link_->Send(json);
}

void FrameClient::Close() {
  if (link_) std::exchange(link_, nullptr)->Stop();
  status_ = {};
}

void FrameClient::Poll() {
  if (!link_) return;
  // Tops the queue up to 16: with 5 frames left over, 11 more are taken. The `min` keeps the
  // unsigned subtraction from wrapping.
  status_ = link_->Collect(received_, kFramesPerPoll - std::min(kFramesPerPoll, received_.size()));
  if (!received_.empty()) status_.state = State::kOpen;
}

std::vector<std::string> FrameClient::TakeReceived(std::size_t most) {
  std::vector<std::string> taken;
  for (; most > 0 && !received_.empty(); --most) {
    taken.push_back(std::move(received_.front()));
    received_.pop_front();
  }
  return taken;
}

FrameClient::Status FrameClient::LiveStatus() const { return link_ ? link_->status() : Status{}; }

class FrameServer::Listener {
 public:
  explicit Listener(Answer answer) : answer_(std::move(answer)) {
    // Accepting comes first, because `run` returns at once when the context has no work.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~Listener() {
    io_.stop();
    thread_.join();
  }

  int port() const { return port_; }

  void SetDown(bool down) {
    const std::scoped_lock lock(mutex_);
    down_ = down;
    if (!down) return;
    for (const auto& [port, client] : std::exchange(clients_, {})) {
      // Posted rather than called: the socket belongs to the context's thread, and `onClosed`
      // takes the mutex that is held here.
      asio::post(io_, [frames = client.frames] { frames->Close(""); });
    }
  }

  std::optional<FrameTraffic> TrafficWith(int clientPort) const {
    const std::scoped_lock lock(mutex_);
    const auto client = clients_.find(clientPort);
    return client == clients_.end() ? std::nullopt : std::optional(client->second.traffic);
  }

 private:
  struct Client {
    std::shared_ptr<FrameSocket> frames;
    FrameTraffic traffic;
  };

  void Accept() {
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
      if (!error) Welcome(std::move(socket));
      // Asks for the next client even after an error, so one failed accept does not end the
      // listening.
      Accept();
    });
  }

  void Welcome(tcp::socket socket) {
    std::error_code gone;
    const int port = socket.remote_endpoint(gone).port();
    const std::scoped_lock lock(mutex_);
    // Returning destroys the socket and so hangs up. `down_` is read under the lock that `SetDown`
    // takes, so a client is either turned away here or already in the map that `SetDown` empties.
    if (gone || down_) return;
    const auto frames = std::make_shared<FrameSocket>(std::move(socket));
    // The callback refers to its own `FrameSocket` by reference; a shared pointer there would keep
    // the object alive through itself.
    frames->onText = [this, port, &frames = *frames](const std::string& text) { return Serve(port, frames, text); };
    frames->mostUnsentBytes = kMostUnsentBytes;
    frames->onClosed = [this, port](const std::string& /*why*/) {
      const std::scoped_lock closing(mutex_);
      clients_.erase(port);
    };
    frames->Read();
    clients_[port] = {frames};
  }

  bool Serve(int port, FrameSocket& frames, const std::string& text) {
    const std::optional<std::string> reply = answer_(text);
    // Done before the lock is taken, since a write that exceeds the unsent limit closes the
    // socket, and `onClosed` locks the same mutex. The client is then missing from the map below,
    // and false is returned.
    if (reply) frames.Write(*reply);
    const std::scoped_lock lock(mutex_);
    const auto client = clients_.find(port);
    if (client == clients_.end()) return false;
    ++client->second.traffic.requests;
    if (reply) ++client->second.traffic.replies;
    return true;
  }

  Answer answer_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, {asio::ip::address_v4::loopback(), 0}, /*reuse_addr=*/false};
  // Port 0 lets the system choose, so the number is known only once the acceptor is bound; this
  // member must stay below `acceptor_`.
  const int port_ = acceptor_.local_endpoint().port();
  std::thread thread_;

  mutable std::mutex mutex_;
  std::map<int, Client> clients_;  // by their ports
  bool down_ = false;
};

FrameServer::FrameServer(Answer answer) : listener_(std::make_unique<Listener>(std::move(answer))) {}

FrameServer::~FrameServer() = default;

int FrameServer::port() const { return listener_->port(); }

void FrameServer::SetDown(bool down) { listener_->SetDown(down); }

std::optional<FrameTraffic> FrameServer::TrafficWith(int clientPort) const {
  return listener_->TrafficWith(clientPort);
}

}  // namespace qianfan
