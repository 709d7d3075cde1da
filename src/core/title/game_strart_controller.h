#pragma once

#include <initializer_list>
#include <string>

#include "core/hints/popup.h"
#include "core/title/game_setting_manager.h"
#include "core/title/life_opening.h"
#include "core/title/name_dialog.h"
#include "core/title/self_summary_controller.h"

namespace qianfan {

enum class LifeMode;

// The title menu. Whenever it opens, it reads the profile anew.
class GameStrartController : public Screen {
 public:
  explicit GameStrartController(Node* parent);

  // Nothing opens until the player has a name: without one, this asks for it and returns false.
  bool CheckName();
  // Shows `panel` if the player has a name.
  void Open(Node& panel);
  void ShowSciencePoint();
  void ShowDiamond();
  // Marks the talent button while the player can afford some talent's next level.
  void RefreshScienceButton();
  // -1 when every talent is at its tenth level.
  static int GetMinSciencePoint();

  // Unlocks the menu; while the first-run guide is pending, only its start button.
  void SetStartBtnEnable();
  void SetStartBtnUnenable();
  // Points at the talent button, and locks all others until its guide has been followed.
  void OnlySetScienceBtnON();
  void OnlySetOnHookBtnON() { EnableOnly({&btnOnHook, &btnSummary}); }
  // Asks before a life is started with talents.
  void ShowConfirmUseScienceTree();

  // Starts a ranked life.
  void StartQualifying();

  void SetLanguage();
  void ClearAllLocalData(bool tag_firstIn);
  void CheckFirstIn();

  bool tag_jumpFirstGuid = false;

  // Every button directly on it is locked and unlocked with the menu.
  Node menu{this, "menu"};
  ui::Button btnOnHook{&menu, "btnOnHook"};
  Node objOnHookLock{&btnOnHook, "objOnHookLock"};
  Node objOnHookGuid_out{&btnOnHook, "objOnHookGuid_out", kHidden};
  ui::Button btnStart_qualifying{&menu, "btnStart_qualifying"};

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame(float seconds) override;

  void EnableOnly(std::initializer_list<const ui::Button*> buttons);
  void LoadVersion();
  Task WatchForNewDay();
  void CheckShareTime();
  void StartNormalGame();
  bool BtnStartGame(LifeMode mode);
  void ShowScienceTree();
  void SetSound();
  void InputFieldEnterEvent(const std::string& name);
  void RewriteName(const std::string& name);

  int isFirst = 0;  // 1 once the intro has been seen or the guide completed

  ui::Text txPoint{&menu, "txPoint"};
  ui::Text txDiamond{&menu, "txDiamond"};
  ui::Button btnStart{&menu, "btnStart", Click([this] { StartNormalGame(); })};
  ui::Button btnSummary{&menu, "btnSummary", Click([this] { Open(objSummary); })};
  ui::Button btnTop{&menu, "btnTop"};
  ui::Button btnSetting{&menu, "btnSetting", Click([this] { Open(objSetting); })};
  ui::Button btnSound{&menu, "btnSound", Click([this] { SetSound(); })};
  Node guidTouch_Obj{&menu, "guidTouch_Obj", kHidden};

  ui::Button btnScienceTree{&menu, "btnScienceTree", Click([this] { ShowScienceTree(); })};
  Node tip_ScienceTree{&btnScienceTree, "tip_ScienceTree", kHidden};
  Node objScienceTreeGuid_out{&menu, "objScienceTreeGuid_out", kHidden};
  ui::Button btnAchievement{&menu, "btnAchievement"};
  ui::Button btnStartStore{&menu, "btnStartStore"};
  ui::Button btnStoreTalent{&menu, "btnStoreTalent"};
  ui::Button btnAbout{&menu, "btnAbout"};
  ConfirmDialog objConfirmUseScienceTree{this, "objConfirmUseScienceTree"};

  NameDialog objSetName{this, "objSetName", [this](const std::string& name) { InputFieldEnterEvent(name); }};
  MessagePanel objSetNameFinish{this, "objSetNameFinish", "good"};
  NameDialog objRewriteName{this, "objRewriteName", [this](const std::string& name) { RewriteName(name); }};
  MessagePanel objRewriteNameFinish{this, "objRewriteNameFinish", "good"};
  MessagePanel objHint{this, "objResetPointHint", "info"};
  SelfSummaryController objSummary{this, [this] { objRewriteName.Show(); }};
  GameSettingManager objSetting{this};
  LifeOpening opening{this};
};

}  // namespace qianfan
