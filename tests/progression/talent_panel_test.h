#pragma once

#include <algorithm>

#include "foundation/profile/player_prfs_tools.h"
#include "support/game_test.h"

namespace qianfan {

// In the small tables, chain 0 is starting money (10, 20, ... points a level) and then rooms (two levels), and chain 1
// is the lottery talent alone (10 points a level).
class TalentPanelTest : public GameTest {
 protected:
  void OpenTalents(int points) {
    StartAtTitle();
    Profile().sciencePoint = points;
    Press("btnScienceTree");
  }

  // With family influence and the goods selection open from an earlier run.
  void OpenUnlockedTab(std::string_view tab, int points) {
    OpenTalents(points);
    Profile().tag_unlockFamilyInfluence = true;
    Press(tab);
  }

  void Learn(std::string_view leaf, int levels = 1) {
    for (int level = 0; level < levels; ++level) {
      Press(leaf);
      Press("objCost_Ok");
    }
  }

  void BuyInfluence(int cell) {
    Press(Format("board/{0}/btn", cell));
    Press("btnSelect_ok");
  }

  void LiveAgain() {
    Retire();
    LeaveSettlement();
    BeginLife();
  }
};

}  // namespace qianfan
