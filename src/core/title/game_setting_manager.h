#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// The settings, with the version and the game's two explanations.
class GameSettingManager : public Popup {
 public:
  explicit GameSettingManager(Node* parent) : Popup(parent, "SettingsDialog") {}

  // Switches the sound and stores the choice.
  static void FlipSound();

 private:
  void OnActivate() override;
  void SetSound();
  void IntroduceExplain();
  void ExplainRules();
  void ShowAnnouncement();

  ui::Button btnSound{this, "btnSound", Click([this] { SetSound(); })};
  ui::Button btnIntroduce{this, "btnIntroduce", Click([this] { IntroduceExplain(); })};
  ui::Button btnExplain{this, "btnExplain", Click([this] { ExplainRules(); })};
  ui::Button btnNotice{this, "btnNotice", Click([this] { ShowAnnouncement(); })};
  ui::Text version_text{this, "version_text"};
  MessagePanel explanation{this, "explanation", "story"};
};

}  // namespace qianfan
