/*
 * Plays and stops the game's sounds under the switch ifplaySound. Simple sounds go through Play,
 * which checks it, and on/off sounds through Switch, which can stop a sound even when it is off.
 * The music tracks fade in tasks that move the volume a little at each fixed step. Stopping the
 * music first ends those tasks and then fades out the track that curClassmateReunionBgm points to.
 */
#include "core/sound/game_sound_controller.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/host/host.h"

namespace qianfan {

GameSoundController::GameSoundController(Node* parent) : Component(parent, "GameSoundController") { _instance = this; }

GameSoundController::~GameSoundController() { _instance = nullptr; }

void GameSoundController::Play(AudioSource& source) const {
  if (ifplaySound) source.Play();
}

void GameSoundController::Switch(AudioSource& source, bool on) const {
  if (on) {
    Play(source);
  } else {
    source.Stop();
  }
}

void GameSoundController::PlayOnClickItemSound(ItemName item) {
  // In the order of ItemName.
  const std::array sources{&item_BTC_Sound,      &item_Car_Sound,    &item_Domain_Sound, &item_Goal_Sound,
                           &item_Jade_Sound,     &item_Phone_Sound,  &item_Seeds_Sound,  &item_White_Sound,
                           &item_Gouliang_Sound, &item_Baobao_Sound, &item_Wanju_Sound};
  // A negative value turns into a huge index, so one check covers both ends, and an item outside
  // the list stays silent.
  const auto index = static_cast<std::size_t>(item);
  if (index < sources.size()) Play(*sources[index]);
}

void GameSoundController::PlayGrowUpSound() {
  if (ifplaySound) Child_growUpSlider.PlayOneShot();
}

void GameSoundController::PlayAmbience(AudioSource& ambience) {
  if (!ifplaySound) return;
  // The source is matched by its address, so it must be one of these three; any other would only
  // stop them all.
  for (AudioSource* source : {&BBC_research_Sound, &BBC_coalMine_Sound, &BBC_ballTeam_Sound}) {
    Switch(*source, source == &ambience);
  }
}

// It is always the first track whose volume is reset, whichever is playing.
void GameSoundController::PlayJingle(AudioSource& jingle) {
  if (!ifplaySound) return;
  jingle.Play();
  ClassmateReunionBgm_1.SetVolume(kMusicVolume);
}

void GameSoundController::StopClassmateReunionOnProgress() {
  if (!ifplaySound) return;
  ClassmateReunionOnProgress.Stop();
  ClassmateReunionBgm_1.SetVolume(kMusicVolume);
}

void GameSoundController::PlayClassmateReunionBgm() {
  if (!ifplaySound) return;
  const std::array tracks{&ClassmateReunionBgm_1, &ClassmateReunionBgm_2, &ClassmateReunionBgm_3,
                          &ClassmateReunionBgm_4, &ClassmateReunionBgm_5, &ClassmateReunionBgm_6,
                          &ClassmateReunionBgm_7, &ClassmateReunionBgm_8};
  // The upper bound is exclusive, so the numbers 1 to 8 come up and number - 1 is a valid index.
  const int number = RandomInt(1, static_cast<int>(tracks.size()) + 1);
  curClassmateReunionBgm = tracks.at(number - 1);
  StartTask(FadeIn(curClassmateReunionBgm));
}

void GameSoundController::StopClassmateReunionBgm() {
  // Ends a fade-in still under way, which would otherwise raise the volume against the fade-out.
  StopAllTasks();
  if (curClassmateReunionBgm && curClassmateReunionBgm->isPlaying()) StartTask(FadeOut(curClassmateReunionBgm));
}

Task GameSoundController::FadeIn(AudioSource* track) {
  // 0.5 / 1.4 is about 0.357 a second, so the rise takes about 1.4 seconds.
  constexpr float kGainPerSecond = kMusicVolume / 1.4f;
  track->SetVolume(0);
  track->Play();
  while (track->volume() < kMusicVolume) {
    co_await NextFixedStep();
    track->SetVolume(std::min(track->volume() + kGainPerSecond * kFixedStep, kMusicVolume));
  }
}

// Takes one second from any volume.
Task GameSoundController::FadeOut(AudioSource* track) {
  // Read once, before the loop: if it were read at each step, the loss would shrink along with the
  // volume and the fade would drag on.
  const float lossPerSecond = track->volume();
  while (track->volume() > 0) {
    co_await NextFixedStep();
    track->SetVolume(std::max(track->volume() - lossPerSecond * kFixedStep, 0.0f));
  }
  track->Stop();
  track->SetVolume(kMusicVolume);
}

}  // namespace qianfan
