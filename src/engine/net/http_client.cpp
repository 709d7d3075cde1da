/*
 * Runs requests on curl's multi interface, which moves only when `Poll` is called. `Get` and
 * `Post` are coroutines that hold a `Transfer`; its `Run` enters it in the shared `running` map
 * and waits frame by frame until it is gone from there. `Poll` lets curl work and calls `Finish`
 * on what is done, which fills in the reply and removes the entry. Destroying a waiting coroutine
 * destroys its `Transfer` and so withdraws the request.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace qianfan {
namespace {

constexpr long kHttpTimeoutSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLongestHttpReply = 4 << 20;
constexpr long kFirstFailureStatus = 400;

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than `count` makes curl end the transfer with a write error, so a body above
  // 4,194,304 bytes fails instead of being cut short.
  if (body.size() + count > kLongestHttpReply) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

// Must outlive each `Transfer`, which refers to it and signs off from it.
struct HttpClient::Transfers {
  ~Transfers() { curl_multi_cleanup(multi); }

  CURLM* const multi = curl_multi_init();
  std::map<CURL*, Transfer*> running;
};

class HttpClient::Transfer {
 public:
  Transfer(Transfers& all, std::string url) : all_(all), url_(std::move(url)) {
    if (!easy_) throw std::bad_alloc();
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kHttpTimeoutSeconds);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name look-up
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, AppendToBody);
    // curl keeps this pointer into the object, so a `Transfer` must stay where it was built.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_.body);
  }
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up. The header list goes last,
    // because curl only borrows it.
    SignOff();
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void FollowRedirects() { curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L); }

  void SetBody(const std::string& body, const std::string& contentType) {
    headers_ = curl_slist_append(headers_, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // The size must be set before the copy: curl then copies that many bytes, zero bytes included,
    // instead of stopping at the first one.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  Task Run(HttpReply& reply) {
    curl_multi_add_handle(all_.multi, easy_);
    all_.running[easy_] = this;
    while (all_.running.contains(easy_)) co_await NextFrame();
    // The caller's reply stays untouched until here.
    reply = std::move(reply_);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (status >= kFirstFailureStatus) reply_.error = "HTTP " + std::to_string(status);
    // A failure of the transfer outranks the status: a 404 that arrives whole gives "HTTP 404",
    // one that breaks off gives curl's message. Without a response the status stays 0.
    if (result != CURLE_OK) reply_.error = curl_easy_strerror(result);
    SignOff();
  }

  const std::string& url() const { return url_; }

 private:
  void SignOff() {
    // The erased count makes a second call do nothing, as when the destructor follows `Finish`.
    if (all_.running.erase(easy_) > 0) curl_multi_remove_handle(all_.multi, easy_);
  }

  Transfers& all_;
  std::string url_;
  CURL* const easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  HttpReply reply_;
};

HttpClient::HttpClient() {
  // A static local, so curl's global set-up runs once however many clients are made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_ = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() = default;

Task HttpClient::Get(std::string url, HttpReply& reply) {
  Transfer transfer(*transfers_, std::move(url));
  transfer.FollowRedirects();
  co_await transfer.Run(reply);
}

Task HttpClient::Post(std::string url, std::string body, std::string contentType, HttpReply& reply) {
  Transfer transfer(*transfers_, std::move(url));
  transfer.SetBody(body, contentType);
  co_await transfer.Run(reply);
}

void HttpClient::Poll() {
  if (transfers_->running.empty()) return;
  int left = 0;
  curl_multi_perform(transfers_->multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
    // `Finish` removes the handle, after which curl's message is no longer valid; the result is
    // therefore passed by value and the message not touched again.
    if (message->msg == CURLMSG_DONE) transfers_->running.at(message->easy_handle)->Finish(message->data.result);
  }
}

bool HttpClient::IsFetching(std::string_view urlPrefix) const {
  return std::ranges::any_of(transfers_->running,
                             [urlPrefix](const auto& entry) { return entry.second->url().starts_with(urlPrefix); });
}

std::string UrlEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the string itself, which a view need not
  // allow.
  if (text.empty()) return "";
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace qianfan
