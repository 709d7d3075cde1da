#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qianfan {

struct WebRequest {
  std::map<std::string, std::string> query;
  std::string body;
};

// The one HTTP server of all the stand-ins, on a free port of the loopback address.
class WebServer {
 public:
  // Gives the body of the reply. Handlers run on the server's thread, one at a time.
  using Handler = std::function<std::string(const WebRequest&)>;

  WebServer();
  ~WebServer();

  // Before `Start`.
  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  // Without a path to serve it does not listen.
  void Start();

  // Such as "http://127.0.0.1:40123".
  std::string address() const;
  // While it is down, it answers everything with status 503.
  void SetDown(bool down);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace qianfan
