#include "services/web_server.h"

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>

#include "engine/base/log.h"

namespace qianfan {

struct WebServer::Parts {
  httplib::Server::Handler Serve(Handler handler) {
    hasPaths = true;
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
      constexpr int kUnavailable = 503;
      if (down) {
        response.status = kUnavailable;
        return;
      }
      const WebRequest asked{{request.params.begin(), request.params.end()}, request.body};
      response.set_content(handler(asked), "text/plain; charset=utf-8");
    };
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  bool hasPaths = false;
  std::atomic<bool> down = false;
  std::atomic<bool> ended = false;
};

WebServer::WebServer() : parts_(std::make_unique<Parts>()) {
  httplib::Server& server = parts_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(1); };
  // An idle connection would keep the one worker polling, and the game from quitting.
  server.set_keep_alive_max_count(1);
  server.set_keep_alive_timeout(1);
  server.set_read_timeout(1);
  server.set_tcp_nodelay(true);
  // Every request of the game is short and says its length; any other comes from elsewhere, and is refused before its
  // body is read.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    constexpr std::size_t kLongestBody = 64 << 10;
    constexpr int kTooLong = 413;
    if (!request.has_header("Transfer-Encoding") &&
        request.get_header_value<std::uint64_t>("Content-Length") <= kLongestBody) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = kTooLong;
    response.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
  });
  server.set_socket_options([](auto /*socket*/) {});  // by default the port could be shared with another process
}

WebServer::~WebServer() {
  if (!parts_->thread.joinable()) return;
  // Stopping has no effect on a server that has yet to begin.
  while (!parts_->server.is_running() && !parts_->ended) std::this_thread::yield();
  parts_->server.stop();
  parts_->thread.join();
}

void WebServer::Get(const std::string& path, Handler handler) {
  parts_->server.Get(path, parts_->Serve(std::move(handler)));
}

void WebServer::Post(const std::string& path, Handler handler) {
  parts_->server.Post(path, parts_->Serve(std::move(handler)));
}

void WebServer::Start() {
  if (!parts_->hasPaths) return;
  const int port = parts_->server.bind_to_any_port("127.0.0.1");
  if (port < 0) return LogWarning("the stand-in web services cannot listen");
  parts_->port = port;
  parts_->thread = std::thread([&parts = *parts_] {
    parts.server.listen_after_bind();
    parts.ended = true;
  });
}

std::string WebServer::address() const { return "http://127.0.0.1:" + std::to_string(parts_->port); }

void WebServer::SetDown(bool down) { parts_->down = down; }

}  // namespace qianfan
