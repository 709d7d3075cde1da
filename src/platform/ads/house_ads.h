#pragma once

#include <optional>
#include <vector>

#include "engine/base/instanced.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "platform/ads/ad_sdk.h"

namespace qianfan {

// Stands in for an ad service and sends nothing: its video is a card of our own, three seconds long.
class HouseAds : public Component, public AdSdk, public Instanced<HouseAds> {
 public:
  static constexpr float kLoadSeconds = 0.2f;

  // For the next load or show to go wrong: it throws, or it raises these events and no others.
  struct Script {
    std::vector<AdEvent> events{};
    bool throws = false;
  };

  explicit HouseAds(Node* parent) : Component(parent, "HouseAds"), Instanced(this) {}

  void Init(const std::string& appId, const std::string& appName) override;
  void LoadRewardVideo(const AdUnit& unit, Listener listener) override;
  void ShowRewardVideo(Listener listener) override;

  std::optional<Script> nextLoad;
  std::optional<Script> nextShow;

 private:
  void RaiseLater(Script script, Listener listener);
  Task Play();
  void End(const std::vector<AdEvent>& events);

  Listener viewer_;
  int shows_ = 0;

  Dialog card{this, "AdCard", Layer::kSystem};
  ui::Image imgProduct{&card, "imgProduct"};
  ui::Text txProduct{&card, "txProduct"};
  ui::Text txSlogan{&card, "txSlogan"};
  ui::Progress played{&card, "played"};
  ui::Button btnSkip{&card, "btnSkip", [this] { End({{AdEvent::kSkipped}}); }};
};

}  // namespace qianfan
