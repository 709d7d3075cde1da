/*
 * Holds the audio sources and offers methods named for what happens in the game. Most of them are
 * one-line calls of Play, Switch, PlayAmbience or PlayJingle, so what a sound does to the others
 * depends on which of these it goes through. Callers reach the one object through Sound(), which
 * works from its constructor until its destructor.
 */
#pragma once

#include "economy/market/item_name.h"
#include "engine/host/audio.h"
#include "engine/scene/component.h"

namespace qianfan {

// Every sound of the game, one operation each.
class GameSoundController : public Component {
 public:
  // Set by the constructor and cleared by the destructor. A second object would take the first
  // one's place, and the end of either would leave null.
  static inline GameSoundController* _instance = nullptr;

  explicit GameSoundController(Node* parent);
  ~GameSoundController() override;

  void PlayOnClickButtonSound() { Play(click_Sound); }
  void PlayOnClickButtonFailedSound() { Play(click_Failed_Sound); }
  void PlayOnClickButtonCloseSound() { Play(click_Close_Sound); }
  void PlayOnClickItemSound(ItemName item);
  void PlayCostMoneySound() { Play(costMoney_Sound); }
  void PlayAddMoneySound() { Play(addMoney_Sound); }
  void PlayEventGoodSound() { Play(event_GoodSound); }
  void PlayEventBadSound() { Play(event_BadSound); }
  void PlayAchievemtnShowSound() { Play(achievement_Sound); }
  // The settlement calls this for each line and each character that it types, so it can come about
  // every 0.05 seconds.
  void PlayTextShowSound() { Play(textShow_Sound); }
  void PlayPaymentBtnSound() { Play(paymentBtn_Sound); }
  void PlayMarry() { Play(marry_Sound); }
  void PlayTalentUp() { Play(ScienceTree_TalentUp); }
  void PlayChildBornSound() { Play(Child_born); }
  // Overlaps itself.
  void PlayGrowUpSound();
  void PlayHeirloom_goldSound() { Play(Heirloom_gold); }
  void PlayHeirloom_silverSound() { Play(Heirloom_silver); }

  // Each of these three stops the other two.
  void PlayBBCResearchSound() { PlayAmbience(BBC_research_Sound); }
  void PlayBBCCoalMineSound() { PlayAmbience(BBC_coalMine_Sound); }
  void PlayBBCBallTeamSound() { PlayAmbience(BBC_ballTeam_Sound); }

  // Goes through Play, so it does not stop the coal mine's ambience.
  void PlayBBCCoalMineCloseSound() { Play(BBC_coalMineClose_Sound); }
  void PlayBBCUpSuccessSound() { Play(BBC_upSuccess_Sound); }
  void PlayStartFilmingSound() { Play(startFilming); }
  void PlayBBCFilmBtnSound() { Play(FilmingBtn); }

  void PlayOnHookConfirmManager() { Play(OnHookConfirmManager); }
  void PlayOnHookEnterCountry() { Play(OnHookEnterCountry); }
  void PlayOnHookGetItemIncome() { Play(OnHookGetItemIncome); }
  void PlayOnHookItemUpgrade() { Play(OnHookItemUpgrade); }
  void PlayOnHookUnlockItem() { Play(OnHookUnlockItem); }
  void PlayOnHookEntrustSuccess() { Play(OnHookEntrustSuccess); }

  // False stops the sound, even while sound is off.
  void PlayQualifyingBigLvUp(bool OnOrOff) { Switch(QualifyingBigLvUp, OnOrOff); }
  // While sound is off, true does nothing, and a sound refused then does not start by itself once
  // the switch is turned on.
  void PlayQualifyingSmallLvUp(bool OnOrOff) { Switch(QualifyingSmallLvUp, OnOrOff); }
  void PlayQualifyingLvDown(bool OnOrOff) { Switch(QualifyingLvDown, OnOrOff); }
  void PlayQualifyingLvSlider(bool OnOrOff) { Switch(QualifyingLvSlider, OnOrOff); }
  void PlayQualifyingRewardLvDown(bool OnOrOff) { Switch(QualifyingRewardLvDown, OnOrOff); }
  void PlayQualifyingLvLoading(bool OnOrOff) { Switch(QualifyingLoading, OnOrOff); }

  // Fades in one of the eight tracks.
  void PlayClassmateReunionBgm();
  // Fades out the track that was chosen last, even while sound is off.
  void StopClassmateReunionBgm();
  // PlayJingle also sets the first music track to kMusicVolume, so a jingle during that track's
  // fade-in brings the rise to its end at once.
  void PlayClassmateReunionGetFirst() { PlayJingle(ClassmateReunionGetFirst); }
  void PlayClassmateReunionNormalEnd() { PlayJingle(ClassmateReunionNormalEnd); }
  void PlayClassmateReunionOnProgress() { PlayJingle(ClassmateReunionOnProgress); }
  // Does nothing while sound is off, unlike StopClassmateReunionBgm.
  void StopClassmateReunionOnProgress();

  // The master switch. Turning it off does not stop what is playing.
  bool ifplaySound = true;

 private:
  // The starting volume of the eight tracks, the goal of a fade-in and the level that a finished
  // fade-out restores, so all three change together.
  static constexpr float kMusicVolume = 0.5f;
  static constexpr bool kLoop = true;

  void Play(AudioSource& source) const;
  void Switch(AudioSource& source, bool on) const;
  void PlayAmbience(AudioSource& ambience);
  void PlayJingle(AudioSource& jingle);
  // The fades are static and get only a pointer, so each keeps to its own track even if
  // curClassmateReunionBgm changes meanwhile.
  static Task FadeIn(AudioSource* track);
  static Task FadeOut(AudioSource* track);

  AudioSource click_Sound{"click_Sound"};
  AudioSource click_Failed_Sound{"click_Failed_Sound"};
  AudioSource click_Close_Sound{"click_Close_Sound"};

  // The order of these fields does not matter: PlayOnClickItemSound lists them in the order of
  // ItemName, so a new item needs a field here and an entry there.
  AudioSource item_BTC_Sound{"item_BTC_Sound"};
  AudioSource item_Car_Sound{"item_Car_Sound"};
  AudioSource item_Domain_Sound{"item_Domain_Sound"};
  AudioSource item_Goal_Sound{"item_Goal_Sound"};
  AudioSource item_Jade_Sound{"item_Jade_Sound"};
  AudioSource item_Phone_Sound{"item_Phone_Sound"};
  AudioSource item_Seeds_Sound{"item_Seeds_Sound"};
  AudioSource item_White_Sound{"item_White_Sound"};
  AudioSource item_Gouliang_Sound{"item_Gouliang_Sound"};
  AudioSource item_Baobao_Sound{"item_Baobao_Sound"};
  AudioSource item_Wanju_Sound{"item_Wanju_Sound"};

  AudioSource costMoney_Sound{"costMoney_Sound"};
  AudioSource addMoney_Sound{"addMoney_Sound"};
  AudioSource event_GoodSound{"event_GoodSound"};
  AudioSource event_BadSound{"event_BadSound"};
  AudioSource textShow_Sound{"textShow_Sound"};
  AudioSource paymentBtn_Sound{"paymentBtn_Sound"};
  AudioSource achievement_Sound{"achievement_Sound"};
  AudioSource marry_Sound{"marry_Sound"};
  AudioSource ScienceTree_TalentUp{"ScienceTree_TalentUp"};
  AudioSource Child_growUpSlider{"Child_growUpSlider"};
  AudioSource Child_born{"Child_born"};
  AudioSource Heirloom_gold{"Heirloom_gold"};
  AudioSource Heirloom_silver{"Heirloom_silver"};

  // The tracks loop, so one goes on until StopClassmateReunionBgm fades it out.
  AudioSource ClassmateReunionBgm_1{"ClassmateReunionBgm_1", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_2{"ClassmateReunionBgm_2", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_3{"ClassmateReunionBgm_3", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_4{"ClassmateReunionBgm_4", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_5{"ClassmateReunionBgm_5", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_6{"ClassmateReunionBgm_6", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_7{"ClassmateReunionBgm_7", kMusicVolume, kLoop};
  AudioSource ClassmateReunionBgm_8{"ClassmateReunionBgm_8", kMusicVolume, kLoop};
  AudioSource ClassmateReunionGetFirst{"ClassmateReunionGetFirst"};
  AudioSource ClassmateReunionNormalEnd{"ClassmateReunionNormalEnd"};
  AudioSource ClassmateReunionOnProgress{"ClassmateReunionOnProgress"};
  // Null until the first track is chosen. It still points to the track after a fade-out, so
  // StopClassmateReunionBgm also asks whether that is playing.
  AudioSource* curClassmateReunionBgm = nullptr;

  // These three form the list in PlayAmbience; a new ambience must join it, or PlayAmbience would
  // stop the three and start nothing.
  AudioSource BBC_research_Sound{"BBC_research_Sound"};
  AudioSource BBC_coalMine_Sound{"BBC_coalMine_Sound"};
  AudioSource BBC_ballTeam_Sound{"BBC_ballTeam_Sound"};
  AudioSource BBC_coalMineClose_Sound{"BBC_coalMineClose_Sound"};
  AudioSource BBC_upSuccess_Sound{"BBC_upSuccess_Sound"};
  AudioSource startFilming{"startFilming"};
  AudioSource FilmingBtn{"FilmingBtn"};

  // These six go through Switch, so a caller passes false to end one early.
  AudioSource QualifyingBigLvUp{"QualifyingBigLvUp"};
  AudioSource QualifyingSmallLvUp{"QualifyingSmallLvUp"};
  AudioSource QualifyingLvDown{"QualifyingLvDown"};
  AudioSource QualifyingLvSlider{"QualifyingLvSlider"};
  AudioSource QualifyingRewardLvDown{"QualifyingRewardLvDown"};
  AudioSource QualifyingLoading{"QualifyingLoading"};

  AudioSource OnHookConfirmManager{"OnHookConfirmManager"};
  AudioSource OnHookEnterCountry{"OnHookEnterCountry"};
  AudioSource OnHookGetItemIncome{"OnHookGetItemIncome"};
  AudioSource OnHookItemUpgrade{"OnHookItemUpgrade"};
  AudioSource OnHookUnlockItem{"OnHookUnlockItem"};
  AudioSource OnHookEntrustSuccess{"OnHookEntrustSuccess"};
};

// Valid only while the controller exists, since it dereferences _instance, which is null before
// and after.
inline GameSoundController& Sound() { return *GameSoundController::_instance; }

}  // namespace qianfan
