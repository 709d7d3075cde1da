/*
 * Acts out a rewarded video by raising the events that a service would. A load reports after a
 * short delay; a show puts up a card, and Play or the skip button finishes it through End. Setting
 * nextLoad or nextShow replaces one such run with a script.
 */
#include "platform/ads/house_ads.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr int kVideoSteps = 150;  // three seconds
constexpr int kProducts = 6;

}  // namespace

void HouseAds::Init(const std::string& appId, const std::string& appName) {
  LogInfo(Format("house ads for {0} ({1})", appName, appId));
}

void HouseAds::LoadRewardVideo(const AdUnit& /*unit*/, Listener listener) {
  const Script success{{{AdEvent::kLoaded}, {AdEvent::kCached}}};
  // The exchange clears nextLoad, so a script serves one load and the next one succeeds again.
  RaiseLater(std::exchange(nextLoad, std::nullopt).value_or(success), std::move(listener));
}

void HouseAds::ShowRewardVideo(Listener listener) {
  // A scripted show puts up no card and leaves viewer_ alone.
  if (nextShow) return RaiseLater(*std::exchange(nextShow, std::nullopt), std::move(listener));
  viewer_ = std::move(listener);
  // Shows 0 to 5 give products 1 to 6, and the seventh show begins again at 1.
  const std::string product = ToText(shows_++ % kProducts + 1);
  imgProduct.SetSprite("ad_product_" + product);
  txProduct.SetText(Tr("tx_ui_adProduct_" + product));
  txSlogan.SetText(Tr("tx_ui_adSlogan_" + product));
  card.Show();
  card.StartTask(Play());
}

void HouseAds::RaiseLater(Script script, Listener listener) {
  // Thrown to the caller before anything is scheduled, so the listener hears nothing.
  if (script.throws) throw std::runtime_error("the ad service failed");
  After(kLoadSeconds, [events = std::move(script.events), listener = std::move(listener)] {
    for (const AdEvent& event : events) listener(event);
  });
}

Task HouseAds::Play() {
  viewer_({AdEvent::kShown});
  for (int step = 0; step < kVideoSteps; ++step) {
    played.Set(step, kVideoSteps);
    co_await NextFixedStep();
  }
  End({{AdEvent::kVideoComplete}, {AdEvent::kRewardVerified}});
}

void HouseAds::End(const std::vector<AdEvent>& events) {
  // Moved to a local, so that viewer_ is empty while the events run and the closing event can
  // still be sent. That one comes last, with the card already hidden, whether the video was
  // completed or skipped.
  const Listener viewer = std::exchange(viewer_, nullptr);
  for (const AdEvent& event : events) viewer(event);
  card.Hide();
  viewer({AdEvent::kClosed});
}

}  // namespace qianfan
