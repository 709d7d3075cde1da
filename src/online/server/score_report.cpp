/*
 * Reports a settlement's score under the guest id and province. SendMsgToServer fills in what the
 * caller knows, and SendScore adds the rest at the moment of sending, so a delay gives the look-up
 * begun by CheckHeartAndGetProvince time to finish.
 */
#include "online/server/score_report.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "online/server/location_by_ip.h"
#include "online/server/net_manager.h"

namespace qianfan {
namespace {

struct ScoreReport {
  std::string openid;
  std::string name;
  int age = 0;
  Money money = 0;
  int curIntegral = 0;
  std::string province;
  std::string plat = NetManager::kPlat;
  JSON_FIELDS(openid, name, age, money, curIntegral, province, plat)
};

// Taken by value because two fields are still to be filled in, and the copy held by the delayed
// call is const.
void SendScore(ScoreReport report) {
  report.province = LocationByIP::instance->currentLocation;
  if (report.province.empty()) return;
  report.openid = GameDataController::GetGuestId();
  NetManager::instance->SocketSend("report_user_data_qualifying_plat", report);
}

}  // namespace

void CheckHeartAndGetProvince() {
  if (!NetManager::HasNetwork()) return;
  NetManager::instance->SocketSend("heart_beat");
  if (LocationByIP::instance->currentLocation.empty()) LocationByIP::instance->Locate();
}

void SendMsgToServer(const std::string& name, int age, Money money, int curIntegral, float delay) {
  if (!NetManager::HasNetwork()) return NetManager::instance->GiveUpOffline();
  // The report owns its copy of the name, which the delayed call needs because the caller's
  // reference may be gone by then. Fields not named here keep their defaults, so plat stays kPlat.
  const ScoreReport report{.name = name, .age = age, .money = money, .curIntegral = curIntegral};
  if (delay <= 0) return SendScore(report);
  // On the client, which stays when the player leaves the settlement at once.
  NetManager::instance->After(delay, [report] { SendScore(report); });
}

}  // namespace qianfan
