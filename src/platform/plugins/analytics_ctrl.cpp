/*
 * Reports registration, logins and play time through an AnalyticsSdk, here one that writes to a
 * local file. Init sets up the identity and the shared properties, starts the counter of seconds
 * and then sends the login events. From then on each pause sends a logout with the seconds counted
 * and starts the count again.
 */
#include "platform/plugins/analytics_ctrl.h"

#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/file_analytics.h"

namespace qianfan {

AnalyticsCtrl::AnalyticsCtrl(Node* parent)
    : SingletonMono(parent), sdk_(std::make_unique<FileAnalytics>(TheHost().dataFolder / "analytics.jsonl")) {}

void AnalyticsCtrl::Init() {
  if (isInit) return;
  sdk_->CalibrateTime(TheHost().settings.Text("ntpHost"));
  // Precedes EnableAutoTrack, because FileAnalytics writes the start event at once and that line
  // should carry the id.
  sdk_->Identify(GetGuestId());
  sdk_->ClearSuperProperties();
  sdk_->EnableAutoTrack(AnalyticsSdk::kAppStart | AnalyticsSdk::kAppEnd);
  sdk_->SetDynamicSuperProperties(ta_DynamicProperties);

  const AnalyticsSdk::Properties channel{{"channel", ChannelConfig::Instance().Get(ChannelConfigType::channel)}};
  // The channel is attached to later events here, and to the user just below.
  sdk_->SetSuperProperties(channel);
  sdk_->UserSetOnce(channel);

  StartTask(RecordTime());
  CheckRegister();
  isInit = true;
}

std::string AnalyticsCtrl::GetGuestId() { return GameDataController::GetGuestId(); }

void AnalyticsCtrl::CheckRegister() {
  const Clock& clock = TheHost().clock;
  // The stored key itself marks a registered player, so "register" is sent only while it is
  // absent.
  const bool firstLogin = !Prefs().HasKey("register_time");
  if (firstLogin) {
    Track("register");
    sdk_->UserSetOnce({{"register_time", DateTimeText(clock.Now())}});
    // The stored date is the day at UTC+8, whatever the device's zone: 17:00 UTC on the 1st is
    // saved as the 2nd. The user property above keeps the device's time.
    const DateTime inChina = clock.UtcNow() + std::chrono::hours(8);
    Prefs().SetString("register_time", ShortDateText(inChina));
    Prefs().Save();
  }
  Track("login", {{"first_login", firstLogin}});
  sdk_->UserAdd({{"total_login", 1}});
}

Task AnalyticsCtrl::RecordTime() {
  while (true) {
    co_await Wait(1);
    ++online_time;
  }
}

void AnalyticsCtrl::OnPause(bool paused) {
  if (!paused || !isInit) return;
  // Reading and resetting in one step keeps a second from being reported in two logouts.
  Track("logout", {{"online_time", std::exchange(online_time, 0)}});
  sdk_->UserSet({{"last_login_time", DateTimeText(TheHost().clock.Now())}});
}

}  // namespace qianfan
