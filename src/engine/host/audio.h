#pragma once

#include <string>
#include <utility>

namespace qianfan {

// Plays the sounds of content/sounds by name. By itself it is silent.
class Audio {
 public:
  virtual ~Audio() = default;
  // From the beginning, cutting short a playback of the same sound.
  virtual void Play(const std::string& /*sound*/, float /*volume*/, bool /*loop*/) {}
  // Once more, over whatever is playing.
  virtual void PlayOneShot(const std::string& /*sound*/, float /*volume*/) {}
  virtual void Stop(const std::string& /*sound*/) {}
  virtual void SetVolume(const std::string& /*sound*/, float /*volume*/) {}
};

// One sound with its settings.
class AudioSource {
 public:
  explicit AudioSource(std::string sound, float volume = 1, bool loop = false)
      : sound_(std::move(sound)), volume_(volume), loop_(loop) {}

  void Play();
  void PlayOneShot() const;
  void Stop();
  void SetVolume(float volume);

  float volume() const { return volume_; }
  // Started and not stopped since.
  bool isPlaying() const { return playing_; }

 private:
  std::string sound_;
  float volume_;
  bool loop_;
  bool playing_ = false;
};

}  // namespace qianfan
