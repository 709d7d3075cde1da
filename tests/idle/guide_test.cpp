/*
 * Walks through the guide that introduces the idle business, once in one go and once with a
 * restart after each step. DoOneStep presses whatever the guide allows at the moment, so the tests
 * do not list the steps. Both ways must end in the state that ExpectFinished describes.
 */
#include "idle/idle_test.h"

namespace qianfan {
namespace {

class IdleGuideTest : public IdleTest {
 protected:
  // On the shipped items, whose prices must fit the guide's purchases into the starting purse.
  IdleGuideTest() {
    for (const std::string table : {"OnHookItem_data", "OnHookItemLv_data", "OnHookCheckPoint_data"}) {
      const std::string file = "ChineseSimplifiedData/" + table + ".csv";
      // A new ContentFiles on the same folder reads the files as they are on disk, past the
      // replacements made in content.
      content.Replace(file, ContentFiles(content.folder()).Read(file));
    }
    StartQualified();
    Profile().tag_onHookGuid = false;
    SaveProfile();
  }

  void Enter() {
    Press("btnOnHook");
    Run(0.1);
  }
  void DoOneStep() {
    // The order matters: the first button that can be pressed wins, and the guide's own talk and
    // frame come before the rest.
    for (const char* button : {"btnTalk", "btnFrame", "listManagerItem/1", "IdleBoostDialog/close_Btn"}) {
      if (CanPress(button)) return Press(button);
    }
    FAIL() << "stuck on " << Top().name();
  }
  void ExpectFinished() {
    EXPECT_TRUE(Profile().tag_onHookGuid);
    EXPECT_TRUE(Item(0).tag_hasManager);
    EXPECT_EQ(Item(0).curLv, 5);
    EXPECT_TRUE(Item(1).tag_unlock);
    Press("IdleScreen/close_Btn");
    EXPECT_TRUE(CanPress("btnStart"));
    EXPECT_TRUE(CanPress("btnWatchADGetTalent"));
  }
};

TEST_F(IdleGuideTest, ALifesEndLeadsToItAndBuyingMultiplierTimeFinishesIt) {
  BeginLife();
  Retire();
  LeaveSettlement();
  EXPECT_FALSE(CanPress("btnStart"));
  Enter();
  // Takes the first 14 steps; the fifteenth is the video below.
  for (int step = 1; step < 15; ++step) {
    EXPECT_FALSE(CanPress("IdleScreen/close_Btn")) << step;
    DoOneStep();
  }
  Press("btnAD");
  WatchAd();
  DismissAll();
  ExpectFinished();
}

TEST_F(IdleGuideTest, ItResumesAtEveryStepAfterARestart) {
  for (int step = 1; step <= 15; ++step) {
    Enter();
    // Each restart must come back to the next step, neither repeating the last nor skipping one.
    ASSERT_EQ(static_cast<int>(Profile().m_OnHookGuidStep), step);
    // Step 15 is passed here without the video, since DoOneStep does not press btnAD.
    DoOneStep();
    CloseFor(0);
    DismissAll();
  }
  Enter();
  ExpectFinished();
}

}  // namespace
}  // namespace qianfan
