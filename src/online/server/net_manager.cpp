/*
 * Carries JSON messages to and from the game server over one socket. Received texts pass through
 * two queues: FollowSocket moves them into msgList, ParseMessages turns each into one entry of
 * waitforSend per registered handler, and CallHandlers makes the calls. Sending goes straight to
 * the socket, and a request listed in kAwaitedReplies also starts a watchdog. The flags isIniting
 * and isInit, which tell connecting from connected, steer all of these steps.
 */
#include "online/server/net_manager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <typeinfo>
#include <utility>

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "foundation/singleton.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

constexpr float TimeRate = 0.1f;
// Received texts wait here for the next parse. Beyond it they wait in the socket, which hangs up on a server that
// sends too many.
constexpr std::size_t kMostUnparsed = 64;

struct AwaitedReply {
  std::string_view request;
  std::string_view reply;
  float seconds;
};

// The names are paired by hand because they follow no fixed pattern: get_current_progress is
// answered by project_rsp.
constexpr std::array<AwaitedReply, 4> kAwaitedReplies{{
    {"get_user_ranklist", "get_user_ranklist_rsp", 10},
    {"get_user_ranklist_last", "get_user_ranklist_last_rsp", 10},
    {"heart_beat", "heart_beat_rsp", 3},
    {"get_current_progress", "project_rsp", 3},
}};

FrameClient& Socket() { return TheNetwork().socket; }

bool SocketIs(FrameClient::State state) { return Socket().status().state == state; }

}  // namespace

bool NetManager::HasNetwork() { return TheNetwork().Reaches(Services().GameServerAddress().host); }

Task NetManager::InitSocket() {
  co_await NextFrame();
  // The first caller starts the connect, and others who come meanwhile only wait below. The wait
  // ends when FollowSocket finds the socket open or closed, or when SocketQuit clears the flag.
  if (!isIniting && !isInit) {
    Socket().Connect(Services().GameServerAddress());
    isIniting = true;
  }
  while (isIniting) co_await NextFrame();
}

void NetManager::SocketQuit() {
  Socket().Close();
  isInit = false;
  isIniting = false;
}

void NetManager::GiveUpOffline() {
  LogWarning("没网");
  SocketQuit();
}

void NetManager::OnFrame(float seconds) {
  FollowSocket();
  tempTime += seconds;
  if (tempTime <= TimeRate) return;
  CallHandlers();
  // Subtracting keeps the remainder: a frame that brings tempTime to 0.13 leaves 0.03 towards the
  // next turn.
  tempTime -= TimeRate;
}

void NetManager::FollowSocket() {
  // With 50 texts waiting there is room for 14. The min keeps the unsigned subtraction from
  // wrapping round if the list is ever longer than the limit.
  const std::size_t room = kMostUnparsed - std::min(kMostUnparsed, msgList.size());
  for (std::string& text : Socket().TakeReceived(room)) msgList.push_back(std::move(text));
  if (isIniting && SocketIs(FrameClient::State::kOpen)) {
    isIniting = false;
    isInit = true;
    // Nothing is outstanding on a new connection, so a watchdog left from the old one does nothing
    // unless a new request raises the flag again.
    isNeedListen = false;
  }
  // What a server said before it hung up is still delivered.
  const bool delivering = isInit && !msgList.empty();
  if (delivering || !SocketIs(FrameClient::State::kClosed)) return;
  if (const std::string& error = Socket().status().error; !error.empty()) LogWarning(error);
  SocketQuit();
}

void NetManager::Send(std::string_view funcName, const std::string& json) {
  if (!HasNetwork()) return;
  if (!isInit || !SocketIs(FrameClient::State::kOpen)) {
    LogInfo("重新建立链接");
    return Reconnect();
  }
  const auto awaited = std::ranges::find(kAwaitedReplies, funcName, &AwaitedReply::request);
  if (awaited != kAwaitedReplies.end()) {
    isNeedListen = true;
    StartTask(Watchdog(awaited->seconds));
  }
  Socket().Send(json);
}

void NetManager::Reconnect() {
  // InitSocket connects only while both flags are down, so this one must fall first. If a connect
  // is already under way, no second one is started.
  isInit = false;
  InitNet();
}

Task NetManager::Watchdog(float net_WaitTime) {
  co_await Wait(net_WaitTime);
  // Nothing cancels a watchdog when its reply comes. It sleeps its full time and then finds the
  // flag lowered by Dispatch.
  if (isNeedListen) Reconnect();
}

Task NetManager::ParseMessages() {
  co_await NextFrame();
  while (true) {
    if (isInit) {
      // The exchange empties msgList before the first text is handled, which gives FollowSocket
      // its full room again. While not connected, the texts stay where they are.
      for (const std::string& text : std::exchange(msgList, {})) Dispatch(JsonTools::ReadMessage(text));
    }
    co_await Wait(TimeRate);
  }
}

// Any awaited reply shows that the connection lives, and so satisfies every watchdog.
void NetManager::Dispatch(const ServerMessage& reply) {
  if (std::ranges::count(kAwaitedReplies, reply.name, &AwaitedReply::reply) > 0) isNeedListen = false;
  const auto handlers = funcDict.find(reply.name);
  if (handlers == funcDict.end()) return;
  for (IRecieveFromServer* ir : handlers->second) waitforSend.push_back({ir, reply.body});
}

void NetManager::CallHandlers() {
  while (!waitforSend.empty()) {
    // Taken off the queue before the call, since a handler may unregister from within OnRecieve,
    // and that erases entries of waitforSend.
    const WaitForSend call = std::move(waitforSend.front());
    waitforSend.pop_front();
    // A handler that throws a std::exception loses only its own call; the rest of the queue still
    // runs.
    try {
      call.ir->OnRecieve(call.jd);
    } catch (const std::exception& error) {
      LogWarning(std::string("not exit") + error.what());
    }
  }
}

void NetManager::RegisterFromServer(IRecieveFromServer& ir, const std::string& funcName) {
  funcDict[funcName].push_back(&ir);
}

void NetManager::UnRegisterFromServer(IRecieveFromServer& ir, const std::string& funcName) {
  // A list stays in funcDict after its last handler has gone, so the warning comes only for a name
  // that nobody ever registered.
  if (!funcDict.contains(funcName)) return LogWarning(ShortTypeName(typeid(ir)) + " no regisrer " + funcName);
  DeleteFromServer(ir, funcName);
}

void NetManager::DeleteFromServer(IRecieveFromServer& ir, const std::string& funcName) {
  const auto listed = funcDict.find(funcName);
  if (listed == funcDict.end()) return;
  std::vector<IRecieveFromServer*>& handlers = listed->second;
  // One call removes one registration, so a handler listed twice stays listed once and keeps its
  // queued calls. When none is left under this name, its queued calls go too, whichever message
  // they came from.
  if (const auto first = std::ranges::find(handlers, &ir); first != handlers.end()) handlers.erase(first);
  // It may be about to be destroyed.
  if (std::ranges::count(handlers, &ir) == 0) std::erase_if(waitforSend, [&](auto& call) { return call.ir == &ir; });
}

}  // namespace qianfan
