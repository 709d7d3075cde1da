/*
 * Sends GET and POST requests as coroutines and hands each outcome to a callback. SendData and
 * PostUrl both end in Request, which checks the address, awaits the reply and turns a refusal, a
 * transport error or a bad status into the same kind of error. A shared counter of open requests
 * feeds IsBusy.
 */
#include "platform/compliance/net_work_http.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/net/network.h"

namespace qianfan::Tarn {
namespace {

bool IsTrusted(std::string_view url) {
  if (url.starts_with("https://")) return true;
  for (const std::string_view loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (!url.starts_with(loopback)) continue;
    url.remove_prefix(loopback.size());
    // Skips a port: ":8080/x" becomes "/x". With digits up to the end, the search finds nothing
    // and min() limits the cut to the whole rest.
    if (url.starts_with(':')) url.remove_prefix(std::min(url.find_first_not_of("0123456789", 1), url.size()));
    return url.starts_with('/');
  }
  return false;
}

}  // namespace

void NetWorkHttp::SendData(const std::string& url, CallBack callBack, bool isPost, const std::string& json) {
  // An empty `json` still makes a POST, because the choice hangs on whether there is a body, not
  // on its length.
  StartTask(Request(url, std::move(callBack), isPost ? std::optional(json) : std::nullopt));
}

void NetWorkHttp::PostUrl(const std::string& url, const std::string& json, CallBack callBack) {
  SendData(url, std::move(callBack), true, "jsonData=" + UrlEncode(json));
}

// The parameters are taken by value because the coroutine goes on after the caller's strings may
// be gone.
Task NetWorkHttp::Request(std::string url, CallBack callBack, std::optional<std::string> body) {
  constexpr int kOk = 200;
  HttpReply reply;
  ++underWay_;
  if (!IsTrusted(url)) {
    reply.error = "the compliance service must be reached over HTTPS";
    co_await NextFrame();
  } else if (body) {
    co_await TheNetwork().http.Post(url, *body, "application/x-www-form-urlencoded", reply);
  } else {
    co_await TheNetwork().http.Get(url, reply);
  }
  // Counted down before the callback, which therefore no longer sees its own request in IsBusy.
  --underWay_;
  if (reply.ok() && reply.status != kOk) reply.error = Format("HTTP {0}", reply.status);
  if (callBack) callBack({!reply.ok(), reply.error, reply.body});
}

}  // namespace qianfan::Tarn
