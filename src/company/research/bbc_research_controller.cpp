/*
 * Runs the research tab between its rows, one shared dialog and the server link. A click on a
 * row's button opens the dialog, its confirmation checks the player's cash and sends the attempt,
 * and the answer comes back through OnResearched, which charges the player. Answers carry a
 * project's server id, which RowOf turns back into a row.
 */
#include "company/research/bbc_research_controller.h"

#include <algorithm>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

void BBC_ResearchController::Init() {
  m_ResearchList.Clear();
  for (const Research_Data& project : Registry().ResearchData_List) {
    // Rows are added as steps of the start-up sequence. Each step keeps a reference to the
    // registry's record, so that list mustn't be reallocated while steps are waiting.
    startUp.Then(kCardPause, [this, &project] { m_ResearchList.Add(*this, project); });
  }
}

void BBC_ResearchController::ShowObj(bool state) {
  Business::ShowObj(state);
  // Hiding the tab resets the link, and showing it again asks for fresh progress.
  state ? link.SendProgressMsg() : ResetData();
}

void BBC_ResearchController::CloseAllIntroduce(const BBC_Research& t_Research) {
  for (BBC_Research* row : m_ResearchList) {
    if (row != &t_Research) row->CloseMyIntroduce();
  }
}

// Null when no row has that id, which can also happen while Init's rows are still being added;
// both callers ignore such answers.
BBC_Research* BBC_ResearchController::RowOf(int serverID) const {
  const auto row = std::ranges::find(m_ResearchList, serverID, [](auto* row) { return row->GetData().serverID; });
  return row == m_ResearchList.end() ? nullptr : *row;
}

void BBC_ResearchController::DoResearch(const BBC_Research& t_Research) {
  if (RefusedBusiness()) return;
  const Research_Data& project = t_Research.GetData();
  m_ResearchDeal.Init(project);
  // The dialog is shared, so its action is set anew for each project. It captures the project, not
  // the row.
  m_ResearchDeal.researchButton.SetAction(Click([this, &project] { ResearchEvent(project); }));
  m_ResearchDeal.Show();
}

void BBC_ResearchController::ResearchEvent(const Research_Data& project) {
  // Only a check: the cash is taken in OnResearched, so an attempt that gets no answer costs
  // nothing.
  if (ThePlayer().money < project.money) {
    Sound().PlayOnClickButtonFailedSound();
    return ShowTip(TipType::NotEnoughMoney);
  }
  Sound().PlayCostMoneySound();
  link.SendResearchMsg(project.serverID, Profile().name);
}

void BBC_ResearchController::OnProgress(const ProgressMsg& progress) {
  if (BBC_Research* row = RowOf(progress.projectId)) row->UpdateUI(progress);
}

// Success and failure both charge the project's cost; a project that was already complete doesn't.
void BBC_ResearchController::OnResearched(int projectId, ResearchState state) {
  const BBC_Research* const row = RowOf(projectId);
  if (!row) return;
  const Research_Data& project = row->GetData();
  switch (state) {
    case ResearchState::kSucceeded:
      ShowTip(TipType::ResearchSucceed, project.name);
      return project.Charge();
    case ResearchState::kFailed:
      ShowTip(TipType::ResearchFailed);
      return project.Charge();
    case ResearchState::kAlreadyComplete:
      return ShowTip(TipType::ResearchOver);
  }
  // Reached by states without a case above, and charges nothing.
  ShowTip(TipType::ResearchUnknow);
}

void BBC_ResearchController::ShowTip(TipType type, const std::string& projectName) {
  using enum TipType;
  constexpr std::pair<TipType, const char*> kKeys[] = {
      {NotEnoughMoney, "tx_code_NotEnoughMoney_tip"},   {ResearchNoNet, "tx_code_ResearchNoNet_tip"},
      {ResearchSucceed, "tx_code_ResearchSucceed_tip"}, {ResearchFailed, "tx_code_ResearchFailed_tip"},
      {ResearchOver, "tx_code_ResearchOver_tip"},       {ResearchUnknow, "tx_code_NetUnknow_tip"}};
  // ResearchEvent leaves the dialog open, so it is hidden here, whatever the outcome.
  m_ResearchDeal.Hide();
  for (const auto& [tip, key] : kKeys) {
    // Every text is offered the project's name, though only the success tip is called with one.
    if (tip == type) m_ResearchTip.ShowText(Tr(key, projectName));
  }
}

}  // namespace qianfan
