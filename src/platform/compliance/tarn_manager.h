#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/compliance/minor_msg_panel.h"
#include "platform/compliance/xieyi_panel.h"

namespace qianfan::Tarn {

// The compliance layer: consent first, then the identity and play-time checks, which let the player into the game.
// It outlives the first scene, so that it can still act on replies that come later.
class TarnManager : public SingletonMono<TarnManager> {
 public:
  using SingletonMono::SingletonMono;

  void Init();
  void EnterGame();
  void ShowMinorMsg() { minorMsgPanel.Show(); }
  void ShowXieyi(XieyiType type) { xieyiPanel.ShowXieyi(type, xieyiData_); }

  std::function<void()> EnterGameAction;

 private:
  void InitConfig();
  void InitAnti();

  bool hasInit = false;
  std::vector<std::string> permissionList;
  XieyiData xieyiData_;

  XieyiPanel xieyiPanel{this};
  MinorMsgPanel minorMsgPanel{this};
};

}  // namespace qianfan::Tarn
