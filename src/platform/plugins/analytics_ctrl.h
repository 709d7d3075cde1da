#pragma once

#include <memory>
#include <string>

#include "foundation/singleton.h"
#include "platform/plugins/analytics_sdk.h"

namespace qianfan {

// The properties that are worked out anew for every event: so far, none.
struct DynamicProperties {
  AnalyticsSdk::Properties operator()() const { return {}; }
};

// Reports the player's registration, each login, and each logout with the time played.
class AnalyticsCtrl : public SingletonMono<AnalyticsCtrl> {
 public:
  explicit AnalyticsCtrl(Node* parent);

  void Init();
  void Track(const std::string& event, const AnalyticsSdk::Properties& properties = {}) {
    sdk_->Track(event, properties);
  }
  static std::string GetGuestId();

 private:
  void OnPause(bool paused) override;
  void CheckRegister();
  Task RecordTime();

  std::unique_ptr<AnalyticsSdk> sdk_;
  DynamicProperties ta_DynamicProperties;
  bool isInit = false;
  int online_time = 0;  // seconds since the start or the last pause
};

}  // namespace qianfan
