#pragma once

#include "core/hints/popup.h"
#include "foundation/effects/point_to_point_ani.h"
#include "idle/income/on_hook_diamond_button.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

class OnHookItem;

enum class OnHookOfflineType { None, RestartGame, InGame };

// Works out what the managed items earned while the game was away, and offers it. Nothing is paid until it is claimed.
class OnHookOfflineIncome : public Node {
 public:
  explicit OnHookOfflineIncome(Node* parent) : Node(parent, "OnHookOfflineIncome") {}

  // For the time since the last run. The dialog comes later, with `ShowOfflineIncome`.
  void GetOfflineIncome();
  // For an absence within this run.
  void GetOfflineIncomeForPause(float second);
  void ShowOfflineIncome();
  void OK_GetMulOfflineIncome_AD() { Claim(offlineIncomeMul); }

  static void ClearTimeOutside();

 private:
  void CalOfflineIncome(float secondsAway);
  static double CalItem(OnHookItem& item, float time, double mul);
  void OK_GetDafalutOfflineIncome() { Claim(1); }
  void OK_GetMulOfflineIncome_Diamond();
  void Claim(double factor);
  void CreateCoin();
  void PlayAni();

  double offlineIncome = 0;
  float offlineTimeForShow = 0;
  OnHookOfflineType type = OnHookOfflineType::RestartGame;
  double offlineIncomeMul = 3;
  std::size_t aniCount = 20;

  Dialog dialog{this, "IdleOfflineDialog"};
  ui::Text txIncome{&dialog, "txIncome"};
  ui::Text txTime{&dialog, "txTime"};
  ui::Button btnOk{&dialog, "btnOk", Click([this] { OK_GetDafalutOfflineIncome(); })};
  ui::Button btnAD{&dialog, "btnAD", Click([] { Ads().GetDoubleOfflineIncome(); })};
  OnHookDiamondButton btnDiamond{&dialog, "tx_ui_idleAskTriple", [this] { OK_GetMulOfflineIncome_Diamond(); }};
  Overlay flight{this, "IdleCoins", Layer::kHint};
  ui::List<PointToPointAni> listAniItem{&flight, "coins"};
};

}  // namespace qianfan
