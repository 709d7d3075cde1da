/*
 * Keeps one QSoundEffect for each pair of sound and number, made on first use. Number 0 is the
 * voice that Play starts and that Stop and SetVolume reach. Numbers 1 to 3 belong to PlayOneShot,
 * which lets a sound overlap itself.
 */
#include "shell/qt_audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace qianfan {

QtAudio::QtAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

QtAudio::~QtAudio() = default;

QSoundEffect* QtAudio::Voice(const std::string& sound, int number) {
  // Asked once, at the first sound, and the answer is kept.
  if (!hasDevice_) hasDevice_ = !QMediaDevices::defaultAudioOutput().isNull();
  if (!*hasDevice_) return nullptr;
  std::unique_ptr<QSoundEffect>& voice = voices_[{sound, number}];
  if (!voice) {
    voice = std::make_unique<QSoundEffect>();
    voice->setSource(QUrl::fromLocalFile(QString::fromStdString(folder_ / (sound + ".wav"))));
  }
  return voice.get();
}

void QtAudio::Play(const std::string& sound, float volume, bool loop) {
  QSoundEffect* const voice = Voice(sound, 0);
  if (!voice) return;
  // A repeated Play restarts the one voice instead of adding another.
  voice->stop();
  voice->setLoopCount(loop ? int{QSoundEffect::Infinite} : 1);
  voice->setVolume(volume);
  voice->play();
}

void QtAudio::PlayOneShot(const std::string& sound, float volume) {
  constexpr int kMostAtOnce = 3;
  // Takes the first idle voice. With all three still playing, a fourth shot is dropped.
  for (int number = 1; number <= kMostAtOnce; ++number) {
    QSoundEffect* const voice = Voice(sound, number);
    if (!voice || voice->isPlaying()) continue;
    voice->setVolume(volume);
    return voice->play();
  }
}

void QtAudio::Stop(const std::string& sound) {
  // Looks the voice up without Voice(), so that stopping a sound never played does not load it.
  if (const auto voice = voices_.find({sound, 0}); voice != voices_.end()) voice->second->stop();
}

void QtAudio::SetVolume(const std::string& sound, float volume) {
  if (const auto voice = voices_.find({sound, 0}); voice != voices_.end()) voice->second->setVolume(volume);
}

}  // namespace qianfan
