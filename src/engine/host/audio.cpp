/*
 * Forwards playback requests to the host's audio with the source's own sound and settings.
 */
#include "engine/host/audio.h"

#include "engine/host/host.h"

namespace qianfan {

void AudioSource::Play() {
  playing_ = true;
  TheHost().audio.Play(sound_, volume_, loop_);
}

// Leaves playing_ alone, so isPlaying does not reflect one-shots.
void AudioSource::PlayOneShot() const { TheHost().audio.PlayOneShot(sound_, volume_); }

void AudioSource::Stop() {
  playing_ = false;
  TheHost().audio.Stop(sound_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  TheHost().audio.SetVolume(sound_, volume_);
}

}  // namespace qianfan
