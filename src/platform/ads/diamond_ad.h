#pragma once

#include <string>

#include "core/hints/popup.h"
#include "engine/base/instanced.h"

namespace qianfan {

// The title menu's videos for diamonds: its button, and the panel that tells what came of a press.
class DiamondAd : public Component, public Instanced<DiamondAd> {
 public:
  explicit DiamondAd(Node* menu);

  // Tells the player, and returns true, if today's videos have all been watched.
  bool RefusedAsUsedUp();

 private:
  void OnCreate() override;
  void OnFrame(float seconds) override;
  void SciencePointADReward();
  void ShowMessage(std::string text);
  void ShowLeftTime();

  ui::Button& btnWatchADGetTalent;
  ui::Text txWatchADGetSciencePointLeftTime{this, "txWatchADGetSciencePointLeftTime"};

  Dialog objOutsideHit{this, "DiamondAdPanel", Layer::kHint};
  ui::Text txOutsideHit{&objOutsideHit, "txOutsideHit"};
  Node objScienceHit{&objOutsideHit, "objScienceHit"};
  ui::Text txScienceHit{&objScienceHit, "txScienceHit"};
  ui::Text txLeftTime{&objScienceHit, "txLeftTime"};
  ui::Button btnOk{&objOutsideHit, "btnOk", Click([this] { objOutsideHit.Hide(); })};
};

}  // namespace qianfan
