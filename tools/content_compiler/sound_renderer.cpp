#include "content_compiler/sound_renderer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace qianfan::content {

namespace {

using Samples = std::vector<float>;

constexpr size_t kSampleRate = 22050;
constexpr size_t kLongestNoteBytes = 15 * kSampleRate * sizeof(float);
constexpr int kMixerVersion = 1;  // Raise it when a change here must remake every sound.

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// The samples that a SoX effect chain makes out of silence; none when SoX refuses it or it never ends.
Samples RunSox(const std::string& effects) {
  // -R makes noise repeatable and -D turns dither off. A voice has four channels to build its partials in.
  std::vector<std::string> words =
      Words(fmt::format("sox -R -D -V1 -r {} -c 4 -n -t f32 -c 1 - {}", kSampleRate, effects));
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe to sox");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const int spawn_error = posix_spawnp(&child, "sox", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);

  std::string bytes;
  char buffer[1 << 16];
  while (bytes.size() <= kLongestNoteBytes) {
    const ssize_t count = read(pipe_ends[0], buffer, sizeof buffer);
    if (count <= 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  close(pipe_ends[0]);
  if (spawn_error != 0) throw std::runtime_error(fmt::format("cannot run sox: {}", std::strerror(spawn_error)));

  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0 || bytes.size() < sizeof(float) || bytes.size() > kLongestNoteBytes) return {};
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// In a loop, what rings past the end sounds at the beginning, so the seam cannot be heard.
Samples MixNotes(const SoundRecipe& recipe, std::map<std::string, Samples>& rendered_notes, Diagnostics& diagnostics) {
  Samples mix(SampleAt(recipe.loop_seconds));
  for (const SoundNote& note : recipe.notes) {
    const auto [entry, is_new] = rendered_notes.try_emplace(note.effects);
    Samples& samples = entry->second;
    if (is_new) {
      samples = RunSox(note.effects);
      if (samples.empty()) diagnostics.Error(note.place, "SoX cannot make a note of: {}", note.effects);
    }
    const size_t start = SampleAt(note.start_seconds);
    if (recipe.loop_seconds == 0) mix.resize(std::max(mix.size(), start + samples.size()));
    const auto gain = static_cast<float>(note.gain);
    for (size_t i = 0; i < samples.size(); ++i) mix[(start + i) % mix.size()] += samples[i] * gain;
  }
  return mix;
}

// 16-bit mono PCM, scaled so that the loudest sample lies at `peak_db`.
std::string EncodeWav(const Samples& samples, double peak_db) {
  constexpr size_t kBytesPerSample = 2;
  constexpr size_t kHeaderBytesAfterSize = 36;
  const size_t data_bytes = samples.size() * kBytesPerSample;
  std::string wav = "RIFF";
  AppendLittleEndian(wav, kHeaderBytesAfterSize + data_bytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);  // size of the format chunk
  AppendLittleEndian(wav, 1, 2);   // PCM
  AppendLittleEndian(wav, 1, 2);   // channels
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * kBytesPerSample, 4);
  AppendLittleEndian(wav, kBytesPerSample, 2);
  AppendLittleEndian(wav, kBytesPerSample * 8, 2);
  wav += "data";
  AppendLittleEndian(wav, data_bytes, 4);

  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  const double scale = loudest > 0 ? INT16_MAX * std::pow(10, peak_db / 20) / loudest : 0;
  for (const float sample : samples) AppendLittleEndian(wav, static_cast<uint16_t>(std::lround(sample * scale)), 2);
  return wav;
}

// Changes whenever the sound would, including through a voice that it uses.
std::string Fingerprint(const SoundRecipe& recipe) {
  std::string text = fmt::format("{} {} {}", kMixerVersion, recipe.peak_db, recipe.loop_seconds);
  for (const SoundNote& note : recipe.notes)
    text += fmt::format("\n{} {} {}", note.start_seconds, note.gain, note.effects);
  return fmt::format("{:016x}", std::hash<std::string>()(text));
}

}  // namespace

void RenderSounds(const std::vector<SoundRecipe>& recipes, Build& build) {
  std::map<std::string, Samples> rendered_notes;
  for (const SoundRecipe& recipe : recipes) {
    const std::string path = "sounds/" + recipe.name + ".wav";
    const std::string fingerprint = Fingerprint(recipe);
    if (build.output.KeepIfCurrent(path, fingerprint)) continue;
    build.output.Add(path, EncodeWav(MixNotes(recipe, rendered_notes, build.diagnostics), recipe.peak_db), fingerprint);
  }
}

}  // namespace qianfan::content
