#pragma once

#include <string>
#include <vector>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

// The settlement: scores a life, carries the result into the profile and types out its record. Its confirm button
// puts everything back for the next life (life_reset.cpp).
class GameOverUIController : public Screen {
 public:
  explicit GameOverUIController(Node* parent) : Screen(parent, "SettlementScreen") {}

  void SetGameoverMsg();
  void ShowAllRecord();
  // Resets the game and returns to the title menu.
  void BackToTitle();
  // The buttons stay out of a shared picture.
  void BeforeShare();
  void AfterShare();

  static int GetSciencePoint();
  static std::string GetRemarkCode();

 private:
  void OnCreate() override;
  void NormalGameover();
  void QualifyingGameover();
  void CommonGameover();
  void UpdateLocalSelfData();
  void AwardTalentPoints();
  Task TypeRecord();
  void ShowNextLine();
  void Finish();
  void ShowButtons();
  void OnTap();

  void ResetData();

  float letterLinePause = 0.4f;
  float letterPause = 0.05f;
  float interval = 0.3f;  // two taps closer than this skip the typing

  std::vector<std::string> recordList;
  std::string evaluation;
  int curRecordNum = -1;  // the last line shown
  bool tag_ShowAllRecordFinished = false;
  double lastTapTime_ = -1;
  TaskId typing_{};

  ui::Text txTotal{this, "txTotal"};
  ui::Text record_UI{this, "record_UI"};
  ui::Text evaluation_UI{this, "evaluation_UI"};
  ui::Button tapArea{this, "tapArea", [this] { OnTap(); }};
  ui::Button Ok_Button{this, "Ok_Button", Click([this] { BackToTitle(); })};
  ui::Button objBackToQualifying{this, "objBackToQualifying", Click([this] { Hide(); })};
  ui::Button Share_Button{this, "Share_Button"};
};

}  // namespace qianfan
