#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/task.h"

namespace qianfan {

struct HttpReply {
  // Empty when the request succeeded. A status of 400 or more is a failure too. It never holds the URL.
  std::string error;
  int status = 0;
  std::string body;

  bool ok() const { return error.empty(); }
};

// HTTP and HTTPS without a thread: requests move on whenever the game ticks, and give up after ten seconds.
//
//   HttpReply reply;
//   co_await TheNetwork().http.Get(url, reply);
//
// A request ends with the task that waits for it.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  Task Get(std::string url, HttpReply& reply);
  Task Post(std::string url, std::string body, std::string contentType, HttpReply& reply);

  void Poll();
  // Whether a request for a URL that begins so is under way.
  bool IsFetching(std::string_view urlPrefix) const;

 private:
  class Transfer;
  struct Transfers;

  std::unique_ptr<Transfers> transfers_;
};

// For a value in a query or a form.
std::string UrlEncode(std::string_view text);

}  // namespace qianfan
