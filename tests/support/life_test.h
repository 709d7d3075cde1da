#pragma once

#include <algorithm>
#include <string>

#include "support/game_test.h"

namespace qianfan {

// The game with a market that stands still: every year it offers these five goods, at their ordinary prices.
class LifeTest : public GameTest {
 protected:
  enum Good { kCar, kLiquor, kSeeds, kDomain, kJade };  // at 100,000, 1,000, 20, 2,000 and 40,000

  LifeTest() {
    for (const int goodsLeft : {8, 7, 6}) random.Always(0, goodsLeft, 0);
    Roll(50);
  }

  // What every roll of a percent chance gives from now on.
  void Roll(int percent) { random.Always(0, 100, percent); }

  void Buy(Good good, std::int64_t units) {
    Press(Format("m_ShopItems/{0}", static_cast<int>(good)));
    Drag("slider_UI", units);
    Press("btnBuy");
  }

  // The industry of that row, for 1,000,000.
  void Found(int row) {
    Press("tabIndustry");
    Press(Format("m_IndustryTypes/{0}/createObi_UI", row));
    Press("btnBuy");
  }

  // The next message is this one, and is dismissed.
  void ExpectMessage(const std::string& text) {
    const std::string shown = TextOf(Top().name() + "/txContent");
    EXPECT_TRUE(Mentions({shown}, text)) << "shown: " << shown << "\nexpected: " << text;
    Dismiss();
  }

  static std::ptrdiff_t TimesRecorded(const std::string& line) {
    return std::ranges::count(ThePlayer().m_RecordList, line);
  }
};

}  // namespace qianfan
