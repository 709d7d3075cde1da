/*
 * Leads the player from launch to the game. Init loads the settings, asks for consent if none is
 * recorded, and then InitAnti requests permissions and starts AntiManager, which gets this object
 * to report back to. EnterGame finally runs EnterGameAction, which the first scene sets before it
 * calls Init.
 */
#include "platform/compliance/tarn_manager.h"

#include <utility>

#include "engine/host/host.h"
#include "foundation/language/multi_language_ctrl.h"
#include "platform/compliance/anti_android.h"
#include "platform/compliance/anti_manager.h"
#include "platform/compliance/local_user.h"
#include "platform/compliance/privacy_panel.h"
#include "services/services_host.h"

namespace qianfan::Tarn {

void TarnManager::Init() {
  if (std::exchange(hasInit, true)) return;
  // Comes before both branches: InitAnti needs the permission list and the host address, and the
  // links in the consent dialog need the legal details.
  InitConfig();
  if (LocalUser::CheckAgreePrivacy()) return InitAnti();
  auto& consent = Create<PrivacyPanel>();
  consent.BlindAgreeEvent([this] { InitAnti(); });
  consent.Show();
}

void TarnManager::InitConfig() {
  const Settings& config = TheHost().settings;
  AntiManager::Instance().hostUrl = Services().WebAddress("anti_host");
  permissionList = config.List("permissionList");
  // Only the company and game names are asked for with this flag; the other details are the same
  // in both scripts.
  const bool traditional = MultiLanguageCtrl::Instance().Sys_Language == PlatLanguage::zh_TW;
  xieyiData_ = {.company = config.Text("companyName", traditional),
                .address = config.Text("address"),
                .gameName = config.Text("gameName", traditional),
                .email = config.Text("email"),
                .update_time = config.Text("update_time"),
                .effective_time = config.Text("effective_time")};
}

void TarnManager::InitAnti() {
  AntiAndroid::Instance().requestPermission(permissionList);
  AntiManager::Instance().Init(*this);
}

// The game is entered once; later checks find nothing to do.
void TarnManager::EnterGame() {
  // The action is taken out before it runs, so a nested call finds nothing, and the function that
  // is running stays alive in `enter`.
  if (const auto enter = std::exchange(EnterGameAction, nullptr)) enter();
}

}  // namespace qianfan::Tarn
