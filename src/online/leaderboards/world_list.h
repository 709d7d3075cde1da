#pragma once

#include <string>

#include "core/hints/popup.h"
#include "online/leaderboards/top_row.h"
#include "online/server/net_manager.h"

namespace qianfan {

class GameDataController;

// A list that the game server keeps, as a tab of a leaderboard: it is asked for, awaited, and then shown until its
// flag in the registry is cleared.
class WorldList : public Node, public IRecieveFromServer {
 public:
  struct Source {
    std::string request;
    bool GameDataController::*loaded;
    bool waitsForConnection;
  };

  // Its requests and its clock run only while `panel` is shown.
  WorldList(Component* panel, std::string name, Source source);

  void Register();
  void UnRegister();
  void GetMsgFromServer();
  // Every frame.
  void CalTime(float seconds);
  void ShowOffline();
  // So that the next opening starts clean.
  void ClearUnlessLoaded();
  bool loaded() const;

 private:
  void OnRecieve(const std::string& funcbody) override;
  Task Request();
  void ShowFailure(std::string text);

  Component& panel_;
  const Source source_;
  bool tag_CalTimeProcess = false;  // a request is pending
  bool tag_Timeout = false;
  bool watching_ = false;
  float limitTime = 10;
  float calTime = 0;

  ui::List<TopRow> tfWorldTop{this, "tfWorldTop"};
  ui::Text txSelfNo{this, "txSelfNo"};
  Node objLoading{this, "objLoading"};
  ui::Text txGetDataFail{this, "txGetDataFail", kHidden};
  ui::Button btnReconnect{this, "btnReconnect", Click([this] { GetMsgFromServer(); }), kHidden};
};

}  // namespace qianfan
