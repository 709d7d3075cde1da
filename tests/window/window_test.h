#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "window_driver/window_driver.h"

namespace qianfan {

// The shipped game in the real window. Any error, or warning of QML, fails the test.
class WindowTest : public testing::Test, public WindowDriver {
 protected:
  static void SetUpTestSuite() { static const OffscreenApp* const app [[maybe_unused]] = new OffscreenApp; }

  void TearDown() override {
    Quit();
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
  }

  void WaitFor(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return CanPress(path); })) << path;
  }

  LogRecorder log;
};

}  // namespace qianfan
