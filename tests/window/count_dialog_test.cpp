#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, TypingIntoACountFieldReplacesTheCountThatItShows) {
  StartInLife();
  ThePlayer().money = 100'000'000;
  for (const std::int64_t shown : {0, 7, 100}) {
    Click("m_ShopItems/0");
    Drag("slider_UI", shown);
    Click("input_UI");
    Compose("3");
    EXPECT_EQ(TextOf("input_UI"), "3") << "over " << shown;
    Click("close_Btn");
  }
}

}  // namespace
}  // namespace qianfan
