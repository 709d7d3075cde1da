/*
 * Drives the two server lists of the title menu, of which one is shown at a time. Opening the
 * panel asks for the current list at once, while the former one is asked for only when its tab is
 * pressed. Both set up the connection first if needed.
 */
#include "online/leaderboards/top_controller_for_menu.h"

#include "core/registry/game_data_controller.h"

namespace qianfan {

ReceiveFormerRankData::ReceiveFormerRankData(Component* panel)
    : WorldList(panel, "objFormerTop",
                {.request = "get_user_ranklist_last",
                 .loaded = &GameDataController::tag_MenuFormerTopLoadFinished,
                 .waitsForConnection = true}) {}

void ReceiveFormerRankData::Cancel() {
  Sound().PlayOnClickButtonCloseSound();
  Hide();
  // A finished list keeps its rows; anything else goes back to the loading look.
  ClearUnlessLoaded();
}

TopControllerForMenu::TopControllerForMenu(Node* parent)
    : Page(parent, "MenuLeaderboard"),
      Instanced(this),
      objWorldTop(this, "objWorldTop",
                  {.request = "get_user_ranklist",
                   .loaded = &GameDataController::tag_MenuTopLoadFinished,
                   .waitsForConnection = true}) {}

void TopControllerForMenu::OnActivate() {
  objWorldTop.Register();
  ShowWorldData();
  objWorldTop.GetMsgFromServer();
}

void TopControllerForMenu::OnFrame(float seconds) {
  objWorldTop.CalTime(seconds);
  // The clock of the hidden list runs too, so its pending request can still time out.
  objFormerTop.CalTime(seconds);
}

void TopControllerForMenu::Cancel() {
  Page::OnClickClose();
  objWorldTop.ClearUnlessLoaded();
  objFormerTop.ClearUnlessLoaded();
}

void TopControllerForMenu::ShowWorldData() {
  m_ButtonListSetUIController.LeaveTheFirst();
  objFormerTop.Hide();
  objWorldTop.Show();
}

void TopControllerForMenu::ShowFormerData() {
  m_ButtonListSetUIController.SetHighLightExceptMe(tabFormer);
  objWorldTop.Hide();
  objFormerTop.Show();
  // Pressing the tab again sends nothing while the list is loaded or its request is pending.
  objFormerTop.GetFormerMsgFromServer();
}

}  // namespace qianfan
