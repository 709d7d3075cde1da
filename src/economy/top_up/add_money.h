#pragma once

#include "core/hints/popup.h"
#include "engine/base/instanced.h"
#include "engine/base/numbers.h"

namespace qianfan {

// The cinema top-up: five times in a life, a base sum and a share of the player's wealth, each time richer.
class AddMoney : public Popup, public Instanced<AddMoney> {
 public:
  // `entry` is the game screen's button, which also shows the uses left.
  AddMoney(Node* parent, ui::Button& entry) : Popup(parent, "CinemaDialog"), Instanced(this), entry_(entry) {}

  void ShowMsg();
  void SetUsesLeft(int uses);
  // The video without the dialog, for a player who is short of money.
  void NotMoneyWatchADAddMoney();

 private:
  void OnCreate() override;
  bool RefusedAsUsedUp() const;
  void UpdateData();
  void CostDiamondAddMoney();
  void WatchADAddMoney();
  void WatchMovicADReward();
  void PayOut();
  std::string Describe(const char* key) const;

  ui::Button& entry_;
  Money showMoney = 0;  // the base sum
  float rate = 0.01f;
  int costDiamond = 0;
  Money addAllMoney = 0;

  ui::Text txAddMoney{this, "txAddMoney"};
  ui::Text txCinema_Count{this, "txCinema_Count"};
  ui::Button btnAD{this, "btnAD", Click([this] { WatchADAddMoney(); })};
  ui::Button objDiamondBtn_AddMoney{this, "objDiamondBtn_AddMoney", Click([this] { CostDiamondAddMoney(); })};
};

}  // namespace qianfan
