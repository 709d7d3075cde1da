/*
 * Reads text recipes into sounds whose notes each carry a SoX effect chain, a start time and a
 * gain. RecipeReader works in two passes: it stores the voices while it goes through the files and
 * sets the other lines aside, then reads those lines in order. Each of them acts on the latest
 * sound, so their order within a file matters. Faults are reported and reading continues.
 */
#include "content_compiler/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>

#include "content_compiler/source.h"
#include "content_compiler/strings.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

constexpr double kDefaultStepSeconds = 0.1;
constexpr double kLoudestPeakDb = -9;

// "A4" is 440 Hz; "F#5" and "Bb3" are sharp and flat.
std::optional<double> PitchInHertz(std::string_view note) {
  // A letter's index is its number of semitones above C, with dots for the sharps between: C is 0
  // and A is 9.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr int kSemitoneOfA4 = 4 * 12 + 9;
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || !IsDigits(note.substr(note.size() - 1))) return std::nullopt;
  const std::string_view accidental = note.substr(1, note.size() - 2);
  if (!accidental.empty() && accidental != "#" && accidental != "b") return std::nullopt;
  // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4 at 57, so about 233 Hz.
  const int semitone =
      (note.back() - '0') * 12 + static_cast<int>(kScale.find(note[0])) + (accidental == "#") - (accidental == "b");
  return 440 * std::exp2((semitone - kSemitoneOfA4) / 12.0);
}

// Replaces each {factor} of a voice by that multiple of the pitch.
std::optional<std::string> FillInPitch(std::string_view effects, double hertz) {
  std::string filled;
  // At 440 Hz, "sine {1} sine {2}" becomes "sine 440.00 sine 880.00".
  for (size_t open = effects.find('{'); open != std::string_view::npos; open = effects.find('{')) {
    const size_t close = effects.find('}', open);
    const auto factor = ParseNumber<double>(effects.substr(open + 1, close - open - 1));
    // A missing brace is caught only here, because substr cuts the overlong count to the end of
    // the text. remove_prefix below needs a real position.
    if (close == std::string_view::npos || !factor) return std::nullopt;
    filled += fmt::format("{}{:.2f}", effects.substr(0, open), *factor * hertz);
    effects.remove_prefix(close + 1);
  }
  return filled.append(effects);
}

class RecipeReader {
 public:
  explicit RecipeReader(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  std::vector<SoundRecipe> Read(const std::filesystem::path& folder) {
    std::vector<SourceLine> sound_lines;
    for (const auto& file : ListFiles(folder, ".txt")) {
      for (SourceLine& line : ReadLines(file, diagnostics_)) {
        const std::vector<std::string> words = Words(line.text);
        if (words.empty() || words[0].starts_with('#')) continue;
        // A voice line without effects goes to the second pass, which reports it.
        if (words[0] == "voice" && words.size() > 2) {
          ReadVoice(words, line.place);  // First, so that any file may use any voice.
        } else {
          sound_lines.push_back(std::move(line));
        }
      }
    }
    for (const SourceLine& line : sound_lines) ReadSoundLine(Words(line.text), line.place);
    for (const SoundRecipe& recipe : recipes_) {
      if (recipe.notes.empty()) diagnostics_.Error(recipe.place, "the sound '{}' has no notes", recipe.name);
    }
    // Moves the recipes out, so a reader serves for one Read.
    return std::move(recipes_);
  }

 private:
  void ReadVoice(std::span<const std::string> words, const Place& place) {
    std::string effects;
    for (const std::string& word : words.subspan(2)) effects += word + ' ';
    // A trial with 1 Hz reports bad braces once, at the voice, instead of at each note that uses
    // it. The voice is stored all the same, so that its "play" lines are not reported as well.
    if (!FillInPitch(effects, 1)) diagnostics_.Error(place, "braces must hold a multiple of the pitch, as in {{2}}");
    if (voice_names_.Add(words[1], place, diagnostics_)) voices_[words[1]] = effects;
  }

  void ReadSoundLine(std::span<const std::string> words, const Place& place) {
    const std::string& command = words[0];
    if ((command == "sound" || command == "loop") && words.size() == 2 && IsName(words[1])) {
      sound_names_.Add(words[1], place, diagnostics_);
      // Added even when the name is a duplicate, so that the lines that follow belong to this
      // sound and not to the one before.
      recipes_.push_back({words[1], place});
      loops_ = command == "loop";
      step_seconds_ = kDefaultStepSeconds;
    } else if (recipes_.empty() || recipes_.back().place.file != place.file) {
      // Reached before the first "sound" or "loop" of a file, since a sound cannot carry on from
      // one file into the next.
      diagnostics_.Error(place, "expected 'voice NAME EFFECTS', 'sound NAME' or 'loop NAME'");
    } else if (command == "step" && words.size() == 2) {
      // Holds for the "play" lines after it, up to the next "step" or the next sound.
      step_seconds_ = NumberBetween(words[1], 0.01, 2, place);
    } else if (command == "peak" && words.size() == 2) {
      recipes_.back().peak_db = NumberBetween(words[1], -60, kLoudestPeakDb, place);
    } else if (command == "play" && words.size() > 3) {
      ReadPart(words[1], NumberBetween(words[2], 0.01, 1, place), words.subspan(3), place);
    } else {
      diagnostics_.Error(place, "expected 'step SECONDS', 'peak DB' or 'play VOICE GAIN NOTES'");
    }
  }

  void ReadPart(const std::string& voice_name, double gain, std::span<const std::string> steps, const Place& place) {
    const auto voice = voices_.find(voice_name);
    if (voice == voices_.end()) {
      diagnostics_.Error(place, "'{}' is not a voice", voice_name);
      return;
    }
    SoundRecipe& recipe = recipes_.back();
    int step = 0;
    // With steps of 0.1 s, "C4 . E4+G4 | C5" starts C4 at 0, E4 and G4 together at 0.2 and C5 at
    // 0.3, and lasts 0.4 s. A dot is a rest that takes a step; a bar takes no time. Each part
    // counts from 0, so the parts of a sound play together.
    for (const std::string& chord : steps) {
      if (chord == "|") continue;
      const double start = step++ * step_seconds_;
      if (chord == ".") continue;
      for (const std::string& note : Split(chord, '+')) {
        if (const auto hertz = PitchInHertz(note)) {
          // The fallback is for a voice with bad braces, which ReadVoice has already reported.
          recipe.notes.push_back({place, FillInPitch(voice->second, *hertz).value_or(""), start, gain});
        } else {
          diagnostics_.Error(place, "'{}' is not a note", note);
        }
      }
    }
    if (!loops_) return;
    const double seconds = step * step_seconds_;
    // The first part sets the length of the loop and later parts must match it. The tolerance
    // absorbs rounding, as between 4 steps of 0.15 s and 6 of 0.1 s.
    if (recipe.loop_seconds > 0 && std::abs(recipe.loop_seconds - seconds) > 1e-6) {
      diagnostics_.Error(place, "this part lasts {:.2f} s, but the loop {:.2f} s", seconds, recipe.loop_seconds);
    } else {
      recipe.loop_seconds = seconds;
    }
  }

  double NumberBetween(const std::string& word, double low, double high, const Place& place) {
    const auto number = ParseNumber<double>(word);
    if (number && *number >= low && *number <= high) return *number;
    diagnostics_.Error(place, "'{}' is not a number from {} to {}", word, low, high);
    // After an error the upper bound stands in, so that reading goes on with a value in range.
    return high;
  }

  Diagnostics& diagnostics_;
  UniqueNames voice_names_{"voice"};
  UniqueNames sound_names_{"sound"};
  std::map<std::string, std::string> voices_;
  std::vector<SoundRecipe> recipes_;
  // This and the step length describe the sound at the back of recipes_; each "sound" or "loop"
  // line sets both anew.
  bool loops_ = false;
  double step_seconds_ = kDefaultStepSeconds;
};

}  // namespace

std::vector<SoundRecipe> ReadSoundRecipes(const std::filesystem::path& folder, Diagnostics& diagnostics) {
  return RecipeReader(diagnostics).Read(folder);
}

}  // namespace qianfan::content
