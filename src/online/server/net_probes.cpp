/*
 * Tries the game server with a made-up score, a score from the caller or a request for the
 * ranking. The fixed score and the ranking wait a set time after InitNet, whereas CommitData
 * starts no connection itself and looks every frame until others have made it ready.
 */
#include "online/server/net_probes.h"

#include <utility>

#include "core/registry/game_data_controller.h"
#include "online/server/location_by_ip.h"
#include "online/server/net_manager.h"

namespace qianfan {
namespace {

constexpr float kSecondsToConnect = 1;

struct PlainScore {
  std::string openid;
  std::string name;
  int age = 0;
  Money money = 0;
  std::string province;
  JSON_FIELDS(openid, name, age, money, province)
};

void ReportPlainScore(const PlainScore& score) { NetManager::instance->SocketSend("report_user_data", score); }

}  // namespace

void NetTest::OnFirstFrame() {
  if (probe_ == Probe::kRankList) {
    StartTask(GetRankListData());
    return;
  }
  NetManager::instance->InitNet();
  After(kSecondsToConnect, [] { ReportPlainScore({"test", "test", 70, 1'000'000, "test"}); });
}

Task CommitData(std::string name, int age, Money money) {
  // It must be a reference: the loop below waits for LocationByIP to fill the string in, and a
  // copy would stay empty.
  const std::string& province = LocationByIP::instance->currentLocation;
  while (province.empty() || !NetManager::instance->isInit) co_await NextFrame();
  ReportPlainScore({GameDataController::GetGuestId(), std::move(name), age, money, province});
}

Task GetRankListData() {
  NetManager& net = *NetManager::instance;
  net.InitNet();
  co_await Wait(kSecondsToConnect);
  // Without this test, Send would answer a missing connection by starting another connect.
  if (net.isInit) net.SocketSend("get_user_ranklist");
}

}  // namespace qianfan
