/*
 * Starts the plugins once, crash reporting first to cover the others, and the channel table before
 * analytics, which reads the channel.
 */
#include "platform/plugins/third_plugins_init.h"

#include "platform/plugins/analytics_ctrl.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/crash_reporter_controller.h"

namespace qianfan {

void ThirdPluginsInit::Init() {
  if (isInit) return;
  CrashReporterController::Instance().Init();
  ChannelConfig::Instance().Init();
  AnalyticsCtrl::Instance().Init();
  isInit = true;
}

}  // namespace qianfan
