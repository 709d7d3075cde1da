#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// The gift on every round birthday: a base sum and 3 % of the player's wealth, which may be doubled.
class WatchADAddMoneyNew : public Dialog {
 public:
  explicit WatchADAddMoneyNew(Node* parent) : Dialog(parent, "DecadeGiftDialog") {}

  // Opens the dialog if a gift is due, and says whether it did.
  bool CheckAppear();
  void RewardDoubleAD() { Take(2); }

  bool tag_hasTrig = false;  // this turn has been considered

 private:
  void OnCreate() override;
  void UpdateData();
  void RewardNormalAD() { Take(1); }
  void RewardDouble_Dia();
  void WatchAdAddMoney();
  void Take(int times);

  double showMoney = 20'000;
  double addAllMoney = 0;

  ui::Text txAddMoney{this, "txAddMoney"};
  ui::Button objBtnNoAD{this, "objBtnNoAD", Click([this] { RewardNormalAD(); })};
  ui::Button btnDouble{this, "btnDouble", Click([this] { WatchAdAddMoney(); })};
  ui::Button btnDiamond{this, "btnDiamond", Click([this] { RewardDouble_Dia(); })};
};

}  // namespace qianfan
