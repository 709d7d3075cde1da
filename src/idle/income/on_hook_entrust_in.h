#pragma once

#include "core/hints/popup.h"
#include "idle/income/on_hook_diamond_button.h"

namespace qianfan {

enum class OnHookEntrustIn_Type { None, Default, AD, Diamond };

// Entrusting fixes the light that a stage's lifetime income has earned, which raises all its incomes for good. The
// plain way starts the stage's levels over; an ad or diamonds keep them. It neither needs nor spends managers.
class OnHookEntrustIn : public Node {
 public:
  explicit OnHookEntrustIn(Node* screen);

  void ShowEntrustTab();
  void UpdateEntrustTab();
  void EntrustInReward_AD();

 private:
  void EntrustIn_Default() { EntrustCurCheckPoint(OnHookEntrustIn_Type::Default); }
  void EntrustIn_AD() { EntrustCurCheckPoint(OnHookEntrustIn_Type::AD); }
  void EntrustIn_Diamond() { EntrustCurCheckPoint(OnHookEntrustIn_Type::Diamond); }
  // Refuses, with the reason, while the stage has no new light to fix.
  bool MayEntrust();
  void EntrustCurCheckPoint(OnHookEntrustIn_Type type);
  void EntrustInReward_Default();
  void EntrustInReward_Diamond();
  void Entrust_Commmon();
  void Celebrate();
  void AfterEntrust();

  Popup panel{this, "IdleEntrustDialog"};
  ui::Text txManagerRequire{&panel, "txManagerRequire"};
  ui::Text txFormerLight{&panel, "txFormerLight"};
  ui::Text txFormerAddition{&panel, "txFormerAddition"};
  ui::Text txLastLight{&panel, "txLastLight"};
  ui::Text txLastAddition{&panel, "txLastAddition"};
  ui::Button btnDefault{&panel, "btnDefault", Click([this] { EntrustIn_Default(); })};
  ui::Button btnAD{&panel, "btnAD", Click([this] { EntrustIn_AD(); })};
  OnHookDiamondButton btnDiamond{&panel, "tx_ui_idleAskEntrustKeep", [this] { EntrustIn_Diamond(); },
                                 [this] { return MayEntrust(); }};
  ConfirmDialog objDefaultAsk{&panel, "objEntrustAsk"};

  Dialog objEntrustAni{this, "IdleEntrustShow"};
  ui::Animator aniEntrust{&objEntrustAni, "aniEntrust"};
};

}  // namespace qianfan
