#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/audio.h"

class QSoundEffect;

namespace qianfan {

// Plays the content's sounds, each loaded when it is first wanted. Without an audio device it is silent.
class QtAudio : public Audio {
 public:
  explicit QtAudio(std::filesystem::path folder);
  ~QtAudio() override;

  void Play(const std::string& sound, float volume, bool loop) override;
  void PlayOneShot(const std::string& sound, float volume) override;
  void Stop(const std::string& sound) override;
  void SetVolume(const std::string& sound, float volume) override;

 private:
  // One of the voices with which a sound can play over itself. Null without a device.
  QSoundEffect* Voice(const std::string& sound, int number);

  std::filesystem::path folder_;
  std::optional<bool> hasDevice_;
  std::map<std::pair<std::string, int>, std::unique_ptr<QSoundEffect>> voices_;
};

}  // namespace qianfan
