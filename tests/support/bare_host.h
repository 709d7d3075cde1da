#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "foundation/singleton.h"

namespace qianfan {

// An empty scene on a host without content, for parts that need no game. An error that a test does not take fails it.
class BareHostTest : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  BareHostTest() { Host::instance = &host; }
  ~BareHostTest() override { Host::instance = nullptr; }
  void TearDown() override { EXPECT_EQ(log.TakeErrors(), Lines{}); }

  // In frames of one fixed step.
  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) scene.Tick(kFixedStep);
  }

  LogRecorder log;
  Settings settings;
  ContentFiles content{"no-such-folder"};
  Store store;
  ManualClock clock;
  SeededRandom random{1};
  NotingAudio audio;
  Desktop desktop;
  Host host{settings, content, store, clock, random, audio, desktop, {}};
  Scene scene;
  Singletons singletons{scene};
};

}  // namespace qianfan
