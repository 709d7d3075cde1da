/*
 * Fills the loading bar in a task of its own until EnterGame is called from outside. The bar
 * counts time, not work done, and only EnterGame takes it to 100.
 */
#include "core/title/game_loading_controller.h"

#include "core/registry/game_data_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/format.h"
#include "engine/host/host.h"
#include "online/server/announcement_manager.h"

namespace qianfan {

void GameLoadingController::OnFirstFrame() {
  TheHost().desktop.KeepScreenAwake();
  StartTask(RunBar());
}

Task GameLoadingController::RunBar() {
  ShowProgress(0);
  co_await NextFrame();
  while (progress_count < 99) {
    ShowProgress(progress_count + 1);
    // Ninety-nine waits of 0.02 seconds fill the bar in about two seconds at the least.
    co_await Wait(0.02f);
  }
}

void GameLoadingController::ShowProgress(int percent) {
  progress_count = percent;
  m_slider.Set(percent, 100);
  m_slider_Text.SetText(ToText(percent) + "%");
}

void GameLoadingController::EnterGame() {
  Registry().tag_enterGame = true;
  ShowProgress(100);
  GameStrartController& titleMenu = *Registry().m_GameStrartController;
  titleMenu.SetScale({1, 1});
  titleMenu.SetStartBtnEnable();
  Registry().m_AnnouncementManager->ShowIfDue();
  // Comes last, because ShowProgress above still writes to this screen.
  Destroy();
}

}  // namespace qianfan
