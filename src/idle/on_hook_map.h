#pragma once

#include "core/hints/popup.h"
#include "idle/on_hook_map_item.h"

namespace qianfan {

// The map of the stages. It makes every move between them.
class OnHookMap : public Page {
 public:
  explicit OnHookMap(Node* screen) : Page(screen, "IdleMap") {}

  void Init();
  void ShowMap();
  void UpdateMap();
  void OnClickClose() override;

  void SetTargetCheckPoint(OnHookCheckPoint& stage) { willingCheckPoint = &stage; }
  void ShowUnlockAsk(OnHookCheckPoint& stage);
  void RestartAsk();

 private:
  void CloseMap();
  void ActUnlock();
  void TurnToTargetCheckPoint();
  void MoveDataToNewCheckPoint();

  OnHookCheckPoint* willingCheckPoint = nullptr;  // the stage that the player picked

  ui::List<OnHookMapItem> listMapItem{this, "listMapItem"};
  MessagePanel objFirstHint{this, "objFirstInGlobalHint", "info"};
  ConfirmDialog objUnlockAsk{this, "objUnlockAsk"};
  ConfirmDialog objRestartAsk{this, "objRestartAsk"};
};

}  // namespace qianfan
