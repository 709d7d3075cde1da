/*
 * Builds small sound scripts and measures the WAV files that come out. SamplesOf strips the header
 * and returns the samples, and Cycles turns a stretch of them into a pitch. The tests cover pitch,
 * level and timing, the seam of a loop, and which sounds a second build makes again.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "compiler_fixture.h"

namespace qianfan::content {
namespace {

class ContentSoundsTest : public CompilerFixture {
 protected:
  static constexpr size_t kWavHeaderSize = 44;
  // At 22,050 samples a second.
  static constexpr size_t kTenth = 2205;  // samples in 0.1 s

  // A sound that was not made throws here, because "(missing)" is shorter than the header that
  // substr skips.
  std::vector<int16_t> SamplesOf(const std::string& name) {
    const std::string data = Made("sounds/" + name + ".wav").substr(kWavHeaderSize);
    std::vector<int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
  }

  // Counts the rises from 0 or below to above 0, one for each wave. Silence gives 0, and a tenth
  // of a second of 880 Hz gives about 88.
  static int Cycles(std::span<const int16_t> samples) {
    int cycles = 0;
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    return cycles;
  }
};

TEST_F(ContentSoundsTest, NotesSoundAtTheirStepPitchAndLevel) {
  Write("content/sounds/a.txt", "sound s\n  peak -20\n  play v 1 A4 . | F#5\n");
  Write("content/sounds/voices.txt", "# An octave up.\nvoice v synth 0.1 sine {2} remix 1v0.5\n");
  ASSERT_EQ(Build(), Errors());

  // The sizes fit three steps: 3 * 2205 samples of 2 bytes are 13,230, or 0x33AE, and the RIFF
  // size is 36 more. The header contains zero bytes, so the string below is built with an explicit
  // length.
  constexpr char kHeader[] =
      "RIFF\xD2\x33\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\xAE\x33\0\0";
  EXPECT_EQ(Made("sounds/s.wav").substr(0, kWavHeaderSize), std::string(kHeader, kWavHeaderSize));
  const std::vector<int16_t> samples = SamplesOf("s");
  ASSERT_EQ(samples.size(), 3 * kTenth);
  // The voice doubles the pitch, so A4 sounds at 880 Hz and F#5 at about 1480 Hz. The bar line
  // takes no time, and one wave of tolerance allows for a cut at the edge.
  EXPECT_NEAR(Cycles(std::span(samples).first(kTenth)), 88, 1);
  EXPECT_EQ(Cycles(std::span(samples).subspan(kTenth, kTenth)), 0);
  EXPECT_NEAR(Cycles(std::span(samples).last(kTenth)), 148, 1);
  // 20 dB below full scale is a tenth of 32,767.
  EXPECT_NEAR(std::ranges::max(samples), 3277, 5);
}

TEST_F(ContentSoundsTest, ALoopCarriesItsLastNoteOverTheSeam) {
  Write("content/sounds/a.txt",
        "voice v synth 0.2 sine {1} remix 1v0.5\nsound once\nplay v 1 . . A4\nloop round\nplay v 1 . . A4\n");
  ASSERT_EQ(Build(), Errors());

  const std::vector<int16_t> once = SamplesOf("once");
  const std::vector<int16_t> round = SamplesOf("round");
  ASSERT_EQ(once.size(), 4 * kTenth);
  ASSERT_EQ(round.size(), 3 * kTenth);
  // The 0.2 s note starts in the third step. The plain sound grows by a tenth to hold its end,
  // while the loop keeps its length and lays that end over its start, which is silent here.
  EXPECT_TRUE(std::ranges::equal(std::span(round).first(kTenth), std::span(once).last(kTenth)));
}

TEST_F(ContentSoundsTest, OnlyChangedOrLostSoundsAreRemadeAndNoiseRepeats) {
  const std::string sounds =
      "voice n synth 0.1 whitenoise remix 1v0.5\n"
      "sound kept\nplay n 1 A4\nsound lost\nplay n 1 A4\nsound edited\nplay v 1 A4\n";
  Write("content/sounds/a.txt", sounds + "voice v synth 0.1 sine {1} remix 1v0.5\n");
  ASSERT_EQ(Build(), Errors());
  const std::string noise = Made("sounds/lost.wav");

  // The marker would be overwritten if the sound were made again, so it shows that an edit to
  // another voice in the same script leaves this one alone.
  Write("out/sounds/kept.wav", "marker");
  std::filesystem::remove(root_ / "out/sounds/lost.wav");
  Write("content/sounds/a.txt", sounds + "voice v synth 0.2 sine {1} remix 1v0.5\n");
  ASSERT_EQ(Build(), Errors());
  EXPECT_EQ(Made("sounds/kept.wav"), "marker");
  EXPECT_TRUE(Made("sounds/lost.wav") == noise);
  EXPECT_EQ(SamplesOf("edited").size(), 2 * kTenth);
}

}  // namespace
}  // namespace qianfan::content
