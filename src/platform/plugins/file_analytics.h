#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/plugins/analytics_sdk.h"

namespace qianfan {

// Stands in for an analytics service and sends nothing: each call becomes a line of JSON in a local file. A full file
// replaces the one before it, "<file>.1".
class FileAnalytics : public AnalyticsSdk {
 public:
  static constexpr std::uintmax_t kMostBytes = 256 * 1024;

  explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  ~FileAnalytics() override;

  // The lines carry the device's time, so there is no one to ask.
  void CalibrateTime(const std::string& /*ntpHost*/) override {}
  void Identify(const std::string& distinctId) override { distinctId_ = distinctId; }
  void EnableAutoTrack(int flags) override;

  void ClearSuperProperties() override { superProperties_.clear(); }
  void SetSuperProperties(const Properties& properties) override;
  void SetDynamicSuperProperties(std::function<Properties()> provider) override { provider_ = std::move(provider); }

  void Track(const std::string& event, const Properties& properties) override;
  void UserSet(const Properties& properties) override { Write("user", "set", properties); }
  void UserSetOnce(const Properties& properties) override { Write("user", "set_once", properties); }
  void UserAdd(const Properties& properties) override { Write("user", "add", properties); }

 private:
  void Write(const char* kind, const std::string& name, const Properties& properties) const;

  std::filesystem::path file_;
  std::string distinctId_;
  int autoTrack_ = 0;
  Properties superProperties_;
  std::function<Properties()> provider_;
};

}  // namespace qianfan
