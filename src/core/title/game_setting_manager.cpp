/*
 * Runs the settings screen: the sound switch, two explanatory texts and the way to the
 * announcement. The sound setting lives in two places, the profile and Sound().ifplaySound;
 * FlipSound changes both, and OnActivate copies the profile's value back.
 */
#include "core/title/game_setting_manager.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_package.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/server/announcement_manager.h"

namespace qianfan {

void GameSettingManager::FlipSound() {
  // The live switch is flipped first and the profile copies it, so the saved value matches what is
  // heard.
  Sound().ifplaySound = !Sound().ifplaySound;
  Profile().tag_Sound = Sound().ifplaySound;
  SaveProfile();
}

void GameSettingManager::OnActivate() {
  Sound().ifplaySound = Profile().tag_Sound;
  btnSound.SetSelected(Sound().ifplaySound);
  version_text.SetText("V" QIANFAN_VERSION);
}

void GameSettingManager::SetSound() {
  FlipSound();
  // FlipSound leaves the button alone, so its look is brought up to date here.
  btnSound.SetSelected(Sound().ifplaySound);
}

void GameSettingManager::IntroduceExplain() {
  explanation.SetLook("story");
  explanation.ShowText(WithAsciiCommas(LanguagePackage::instance->introduce_text));
}

void GameSettingManager::ExplainRules() {
  explanation.SetLook("rules");
  explanation.ShowText(WithAsciiCommas(LanguagePackage::instance->strExplain));
}

void GameSettingManager::ShowAnnouncement() {
  Hide();
  Registry().m_AnnouncementManager->ShowAnnouncement();
}

}  // namespace qianfan
