/*
 * Fetches a ranking from the server and shows it, or a failure with a button to try again.
 * GetMsgFromServer starts the request and the clock, CalTime moves the clock on, and OnRecieve
 * fills the rows and stops it. The loaded flag lives in the registry and not in the list; while it
 * is set, no request goes out and ClearUnlessLoaded does nothing.
 */
#include "online/leaderboards/world_list.h"

#include <utility>
#include <vector>

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr int kNotListed = -1;
constexpr const char* kBadList = "Rank jd analyze wrong";

struct RankingRequest {
  std::string openid;
  std::string plat = NetManager::kPlat;
  JSON_FIELDS(openid, plat)
};

struct WorldItemMsg {
  int No = 0;
  std::string province;
  Money money = 0;
  int age = 0;
  std::string name;
  JSON_FIELDS(No, province, money, age, name)
};

struct RankingListWorldData {
  std::string err;
  int userNo = kNotListed;
  std::vector<WorldItemMsg> ranklist;
  JSON_FIELDS(err, userNo, ranklist)
};

}  // namespace

WorldList::WorldList(Component* panel, std::string name, Source source)
    : Node(panel, std::move(name), kHidden), panel_(*panel), source_(std::move(source)) {}

bool WorldList::loaded() const { return Registry().*source_.loaded; }

// The reply's name comes from the request's: "get_user_ranklist" is answered by
// "get_user_ranklist_rsp". UnRegister must build the same name.
void WorldList::Register() { NetManager::instance->RegisterFromServer(*this, source_.request + "_rsp"); }

void WorldList::UnRegister() { NetManager::instance->UnRegisterFromServer(*this, source_.request + "_rsp"); }

void WorldList::GetMsgFromServer() {
  if (loaded()) return;
  if (tag_CalTimeProcess) return LogInfo("正在接收");
  ClearUnlessLoaded();
  if (!NetManager::HasNetwork()) return ShowOffline();
  tag_CalTimeProcess = true;
  // Has to be reset here, or OnRecieve would throw away the reply to this new request.
  tag_Timeout = false;
  watching_ = true;
  calTime = 0;
  panel_.StartTask(Request());
}

Task WorldList::Request() {
  NetManager& net = *NetManager::instance;
  // A list that does not wait gives up one frame and then sends; the others first open the socket,
  // unless that has been done.
  if (!source_.waitsForConnection) {
    co_await NextFrame();
  } else if (!net.isInit) {
    co_await net.InitSocket();
  }
  net.SocketSend(source_.request, RankingRequest{GameDataController::GetGuestId()});
}

void WorldList::CalTime(float seconds) {
  if (!watching_) return;
  // The limit is tested before the time is added, so the failure comes one frame late: at 0.5
  // seconds a frame, 20 frames bring the clock to 10 and the 21st reports it.
  if (calTime < limitTime) {
    calTime += seconds;
    return;
  }
  watching_ = false;
  tag_Timeout = true;
  tag_CalTimeProcess = false;
  ShowFailure(Tr("tx_code_BadNet"));
}

void WorldList::OnRecieve(const std::string& funcbody) {
  // A reply that comes after the timeout is dropped, since the failure is already on screen. The
  // flag is cleared in the same step, so only one reply is lost to it.
  if (std::exchange(tag_Timeout, false)) return;
  const auto list = FromJson<RankingListWorldData>(funcbody);
  if (!list) {
    tag_CalTimeProcess = false;
    return LogWarning(std::string(kBadList) + ": the reply is unreadable");
  }
  if (list->err != "ok") return LogWarning(kBadList);

  watching_ = false;
  tag_CalTimeProcess = false;
  tfWorldTop.Clear();
  for (const WorldItemMsg& item : list->ranklist) {
    tfWorldTop.Add(item.No, item.province, item.name, N0(item.money), item.No == list->userNo);
  }
  txSelfNo.SetText(list->userNo == kNotListed ? Tr("tx_code_notInTop") : ToText(list->userNo));
  objLoading.Hide();
  txGetDataFail.Hide();
  btnReconnect.Hide();
  // Set last, once the rows are in place, because from here on the list is neither fetched nor
  // cleared again until the flag is reset.
  Registry().*source_.loaded = true;
}

void WorldList::ShowOffline() {
  ShowFailure(Tr("tx_code_PleaseConnectNet"));
  NetManager::instance->GiveUpOffline();
}

void WorldList::ShowFailure(std::string text) {
  objLoading.Hide();
  txGetDataFail.SetText(std::move(text));
  txGetDataFail.Show();
  btnReconnect.Show();
}

void WorldList::ClearUnlessLoaded() {
  if (loaded()) return;
  tfWorldTop.Clear();
  txSelfNo.SetText("");
  objLoading.Show();
  txGetDataFail.Hide();
  btnReconnect.Hide();
}

}  // namespace qianfan
