#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/instanced.h"
#include "engine/net/json_tools.h"
#include "engine/scene/component.h"

namespace qianfan {

// Whoever takes replies of the game server. It must unregister before it is destroyed in mid-run.
class IRecieveFromServer {
 public:
  // On the main thread, with the reply's body as JSON text.
  virtual void OnRecieve(const std::string& funcbody) = 0;

 protected:
  ~IRecieveFromServer() = default;
};

// The one connection to the game server. Each request stands alone: a message that cannot be sent is dropped, and a
// watchdog reconnects when an awaited reply does not come.
class NetManager : public Component, public Instanced<NetManager> {
 public:
  // What the server files this edition under.
  static constexpr const char* kPlat = "android";

  explicit NetManager(Node* parent) : Component(parent, "NetManager"), Instanced(this) {}

  // Whether the device has a network on which the server could be.
  static bool HasNetwork();

  // Connects unless it is connected. Whoever awaits it goes on once the connect has succeeded or failed.
  Task InitSocket();
  // The same for a caller that does not wait.
  void InitNet() { StartTask(InitSocket()); }
  void SocketQuit();
  // What a sender does on finding that there is no network.
  void GiveUpOffline();
  // The next sender reconnects first.
  void SetIsInItFalse() { isInit = false; }
  bool ifIsInit() const { return isInit; }

  // With no body, with a record that has JSON_FIELDS, or with JSON text. None of them throws.
  void SocketSend(std::string_view funcName) { Send(funcName, JsonTools::JsonDataToJson(funcName)); }
  template <record_json::Record Body>
  void SocketSend(std::string_view funcName, const Body& funcValue) {
    Send(funcName, JsonTools::JsonDataToJson(funcName, funcValue));
  }
  void SocketSend(std::string_view funcName, std::string_view funcValue) {
    Send(funcName, JsonTools::StrToJson(funcName, funcValue));
  }
  void SendBeatToServer() { SocketSend("report_user_data"); }

  // A handler that registers twice is called twice.
  void RegisterFromServer(IRecieveFromServer& ir, const std::string& funcName);
  void UnRegisterFromServer(IRecieveFromServer& ir, const std::string& funcName);
  void DeleteFromServer(IRecieveFromServer& ir, const std::string& funcName);

  bool isInit = false;  // connected

 private:
  struct WaitForSend {
    IRecieveFromServer* ir;
    std::string jd;
  };

  void OnFirstFrame() override { StartTask(ParseMessages()); }
  void OnFrame(float seconds) override;
  void OnQuit() override { SocketQuit(); }

  void FollowSocket();
  void Send(std::string_view funcName, const std::string& json);
  void Reconnect();
  Task Watchdog(float net_WaitTime);
  Task ParseMessages();
  void Dispatch(const ServerMessage& reply);
  void CallHandlers();

  bool isIniting = false;
  bool isNeedListen = false;  // an awaited reply is outstanding
  float tempTime = 0;
  std::vector<std::string> msgList;
  std::map<std::string, std::vector<IRecieveFromServer*>> funcDict;
  std::deque<WaitForSend> waitforSend;
};

}  // namespace qianfan
