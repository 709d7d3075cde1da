#pragma once

#include "core/hints/popup.h"
#include "foundation/toolkit/outline_tabs.h"
#include "progression/store/store_card_roll.h"
#include "progression/store/store_diamond.h"
#include "progression/store/store_talent.h"
#include "progression/talents/purse.h"

namespace qianfan {

using TabCtrl_OutLine_Store = TabCtrl_OutLine;

class TabBase_OutLine_StoreHeirloom : public TabBase_OutLine {
 public:
  using TabBase_OutLine::TabBase_OutLine;
  bool ShowCondition(TabBase_OutLine& targetTab) override;
};

// The store. It always lies on the talent panel, which shows its messages.
class StoreCtrl : public Page {
 public:
  explicit StoreCtrl(Node* parent);

  void ShowStore();
  // These two ask for a name first.
  void ShowStoreDiamond();
  void ShowStoreTalent();
  void ShowStoreHeirloom();
  // Waits for a payment. There is no service to take one, so it ends by saying so.
  void ShowLoading();

  StoreTalent m_StoreTalent{this};
  // The heirlooms put their store on it.
  Node objHeirloomPage{this, "HeirloomStorePage", kHidden};
  StoreDiamond m_StoreDiamond{this};
  StoreCardRoll m_StoreCardRoll{this};

  TabCtrl_OutLine_Store m_TabCtrl_OutLine{this, "tabs"};

 private:
  void OnActivate() override;
  void OpenWithTalentPanel();
  void OpenAt(TabType_OutLine tab);
  void CheckUnlockHeirloom();

  bool tag_init = false;

  TabBase_OutLine btn_talent{&m_TabCtrl_OutLine, "btn_talent", m_StoreTalent, TabType_OutLine::Talent};
  TabBase_OutLine_StoreHeirloom btn_heirloom{&m_TabCtrl_OutLine, "btn_heirloom", objHeirloomPage,
                                             TabType_OutLine::HeirloomTreasure};
  TabBase_OutLine btn_diamond{&m_TabCtrl_OutLine, "btn_diamond", m_StoreDiamond, TabType_OutLine::Diamond};
  TabBase_OutLine btn_cardRoll{&m_TabCtrl_OutLine, "btn_cardRoll", m_StoreCardRoll, TabType_OutLine::CareRoll};
  Node objHeirloomLock{&btn_heirloom, "lock"};
  Purse purse{this};
  Dialog objLoading{this, "StoreLoading"};
};

}  // namespace qianfan
