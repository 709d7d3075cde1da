#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/singleton.h"

namespace qianfan::Tarn {

// The client of the compliance service. A player's identity is encrypted with whatever key that service sends, so it
// talks only over HTTPS, or to this machine.
class NetWorkHttp : public SingletonMono<NetWorkHttp> {
 public:
  struct CallBackArgs {
    bool HasError = false;
    std::string ErrorMsg;
    std::string Json;
  };
  using CallBack = std::function<void(const CallBackArgs&)>;

  using SingletonMono::SingletonMono;

  // The JSON of a POST is its whole body, although it is labelled as a form: that is what the service reads.
  void SendData(const std::string& url, CallBack callBack, bool isPost = false, const std::string& json = "");
  void GetUrl(const std::string& url) { SendData(url, {}); }
  // As the form field "jsonData".
  void PostUrl(const std::string& url, const std::string& json, CallBack callBack);
  bool IsBusy() const { return underWay_ > 0; }

 private:
  Task Request(std::string url, CallBack callBack, std::optional<std::string> body);

  int underWay_ = 0;
};

}  // namespace qianfan::Tarn
