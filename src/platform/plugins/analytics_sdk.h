#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace qianfan {

// What the game needs of an analytics service. Nothing is reported back.
class AnalyticsSdk {
 public:
  using Properties = std::map<std::string, std::variant<bool, int, std::string>>;
  enum AutoTrack { kAppStart = 1, kAppEnd = 2 };

  virtual ~AnalyticsSdk() = default;

  virtual void CalibrateTime(const std::string& ntpHost) = 0;
  virtual void Identify(const std::string& distinctId) = 0;
  virtual void EnableAutoTrack(int flags) = 0;

  // Super properties go with every event. The dynamic ones are asked for each time.
  virtual void ClearSuperProperties() = 0;
  virtual void SetSuperProperties(const Properties& properties) = 0;
  virtual void SetDynamicSuperProperties(std::function<Properties()> provider) = 0;

  virtual void Track(const std::string& event, const Properties& properties) = 0;
  virtual void UserSet(const Properties& properties) = 0;
  virtual void UserSetOnce(const Properties& properties) = 0;
  virtual void UserAdd(const Properties& properties) = 0;
};

}  // namespace qianfan
