/*
 * Drives the sound controller and checks what it starts and stops. The list audio.played records
 * starts in order, while audio.playing maps the sounds still running to their volumes, so a test
 * can tell a refused sound from a stopped one. Fades advance with the frames that RunFrames runs.
 */
#include "core/sound/game_sound_controller.h"

#include <set>

#include "support/bare_host.h"

namespace qianfan {
namespace {

class GameSoundTest : public BareHostTest {
 protected:
  GameSoundTest() { scene.Start(); }

  // Throws once the track started last has ended, so read it while that track still plays.
  float MusicVolume() const { return audio.playing.at(audio.played.back()); }

  GameSoundController sound{&scene.root()};
};

TEST_F(GameSoundTest, EachGoodHasItsOwnSound) {
  for (const ItemName item :
       {ItemName::BTC, ItemName::Goal, ItemName::Seeds, ItemName::Wanju, ItemName{11}, ItemName{-1}}) {
    Sound().PlayOnClickItemSound(item);
  }
  EXPECT_EQ(audio.played, (Lines{"item_BTC_Sound", "item_Goal_Sound", "item_Seeds_Sound", "item_Wanju_Sound"}));
}

TEST_F(GameSoundTest, WithSoundOffNothingStartsButARankedSoundStillStops) {
  sound.PlayQualifyingLvSlider(true);
  sound.PlayClassmateReunionOnProgress();
  sound.PlayBBCResearchSound();
  // Forgets the three starts but leaves those sounds running, so whatever is listed from here on
  // was started with the sound off.
  audio.played.clear();
  sound.ifplaySound = false;

  sound.PlayOnClickButtonSound();
  sound.PlayGrowUpSound();
  sound.PlayBBCCoalMineSound();
  sound.PlayClassmateReunionBgm();
  sound.PlayClassmateReunionGetFirst();
  sound.PlayQualifyingLvSlider(true);
  sound.PlayQualifyingLvSlider(false);
  sound.StopClassmateReunionOnProgress();

  EXPECT_EQ(audio.played, Lines{});
  EXPECT_FALSE(audio.playing.contains("QualifyingLvSlider"));
  EXPECT_TRUE(audio.playing.contains("ClassmateReunionOnProgress"));
  EXPECT_TRUE(audio.playing.contains("BBC_research_Sound"));
}

TEST_F(GameSoundTest, OneCompanyAmbienceStopsTheOthers) {
  sound.PlayBBCResearchSound();
  sound.PlayBBCCoalMineSound();
  sound.PlayBBCBallTeamSound();
  ASSERT_EQ(audio.playing.size(), 1u);
  EXPECT_TRUE(audio.playing.contains("BBC_ballTeam_Sound"));
}

TEST_F(GameSoundTest, MusicFadesInToHalfVolume) {
  sound.PlayClassmateReunionBgm();
  EXPECT_EQ(MusicVolume(), 0);
  // Reaching half of 0.5 in 35 frames makes 70 for the whole fade; the 71st lets it settle exactly
  // on 0.5.
  RunFrames(35);
  EXPECT_NEAR(MusicVolume(), 0.25, 1e-4);
  RunFrames(36);
  EXPECT_EQ(MusicVolume(), 0.5f);
}

TEST_F(GameSoundTest, MusicFadesOutInASecondFromWhereverItIs) {
  sound.StopClassmateReunionBgm();
  sound.PlayClassmateReunionBgm();
  RunFrames(35);
  // Switching the sound off must not block the fade: 25 frames halve 0.25 to 0.125, and 26 more
  // end the track.
  sound.ifplaySound = false;
  sound.StopClassmateReunionBgm();
  RunFrames(25);
  EXPECT_NEAR(MusicVolume(), 0.125, 1e-4);
  RunFrames(26);
  EXPECT_TRUE(audio.playing.empty());
}

TEST_F(GameSoundTest, AllEightTracksAreDrawn) {
  // With even draws, a given track is missed 200 times running with a chance of (7/8)^200, about
  // 2.5e-12.
  for (int draw = 0; draw < 200; ++draw) sound.PlayClassmateReunionBgm();
  EXPECT_EQ(std::set(audio.played.begin(), audio.played.end()).size(), 8u);
}

}  // namespace
}  // namespace qianfan
