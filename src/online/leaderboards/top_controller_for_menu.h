#pragma once

#include "core/hints/popup.h"
#include "engine/base/instanced.h"
#include "foundation/toolkit/button_looks.h"
#include "online/leaderboards/world_list.h"

namespace qianfan {

// Last season's final list. Once fetched, it stays for the rest of the run.
class ReceiveFormerRankData : public WorldList {
 public:
  explicit ReceiveFormerRankData(Component* panel);

  void GetFormerMsgFromServer() { GetMsgFromServer(); }
  // Closes this list alone, not the panel around it.
  void Cancel();
};

// The title menu's leaderboard: this season's world list and last season's.
class TopControllerForMenu : public Page, public Instanced<TopControllerForMenu> {
 public:
  explicit TopControllerForMenu(Node* parent);

 private:
  void OnFirstFrame() override { objFormerTop.Register(); }
  void OnActivate() override;
  void OnDeactivate() override { objWorldTop.UnRegister(); }
  void OnFrame(float seconds) override;
  void OnClickClose() override { Cancel(); }

  void Cancel();
  void ShowWorldData();
  void ShowFormerData();

  WorldList objWorldTop;
  ReceiveFormerRankData objFormerTop{this};
  ui::Button tabWorld{this, "tabWorld", Click([this] { ShowWorldData(); })};
  ui::Button tabFormer{this, "tabFormer", Click([this] { ShowFormerData(); })};
  ButtonListSetUIController m_ButtonListSetUIController{{&tabWorld, &tabFormer}};
};

}  // namespace qianfan
