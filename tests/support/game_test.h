#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

// The whole game, on the small tables of tests/tables in place of the shipped ones, so that retuning the content
// breaks no test. In them nothing happens by chance unless a test scripts it. An error that a test does not take from
// `log` fails it.
class GameTest : public testing::Test, public Driver {
 protected:
  using Lines = std::vector<std::string>;
  using Driver::Run;

  GameTest();
  void TearDown() override;

  // Before the launch: another table for this test alone. Its first line is the header.
  void UseTable(const std::string& name, std::string_view rows);

  LogRecorder log;
};

// Whether one of the messages holds the text, which may have markup.
bool Mentions(const std::vector<std::string>& messages, std::string_view text);

}  // namespace qianfan
