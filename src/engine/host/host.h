#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/audio.h"
#include "engine/host/clock.h"
#include "engine/host/content_files.h"
#include "engine/host/random.h"
#include "engine/host/settings.h"
#include "engine/host/store.h"

namespace qianfan {

// What the game may ask of the desktop around it. By itself it does nothing.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual void OpenUrl(const std::string& /*url*/) {}
  virtual void KeepScreenAwake() {}
  virtual void Quit() {}
  // Each writes a PNG and says whether it did: of the window as it stands, or of a picture of the content.
  virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
  virtual bool SavePicture(const std::string& /*picture*/, const std::filesystem::path& /*file*/) { return false; }
};

// Everything outside the game, handed to `Game` by whoever runs it: the window, a tool or a test.
struct Host {
  Settings& settings;
  ContentFiles& content;
  Store& store;
  Clock& clock;
  Random& random;
  Audio& audio;
  Desktop& desktop;
  // For files beside the store.
  std::filesystem::path dataFolder;

  // That of the running game.
  static inline Host* instance = nullptr;
};

inline Host& TheHost() { return *Host::instance; }
inline Store& Prefs() { return TheHost().store; }

// In [min, max); an empty range gives min.
inline int RandomInt(int min, int max) { return static_cast<int>(TheHost().random.Int(min, max)); }
// In [0, count).
inline std::size_t RandomIndex(std::size_t count) {
  return static_cast<std::size_t>(TheHost().random.Int(0, static_cast<std::int64_t>(count)));
}
// Takes one out of a list that is not empty.
template <class T>
T TakeAtRandom(std::vector<T>& list) {
  const auto drawn = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(list.size()));
  T taken = std::move(*drawn);
  list.erase(drawn);
  return taken;
}
// In [min, max].
inline float RandomReal(float min, float max) { return TheHost().random.Real(min, max); }

}  // namespace qianfan
