/*
 * Runs a second page for research attempts, with its own link and its own copies of the projects.
 * Clicking a project's button selects it and opens the dialog, Pay checks the cash and sends the
 * attempt, and OnResearched charges for the answer. The selection, curEasterEgg, points into a
 * button of listEasterEgg, so it must be cleared before that button goes.
 */
#include "company/research/payment_easter_egg.h"

#include <algorithm>
#include <utility>

#include "company/business.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

Payment_EasterEgg_Data::Payment_EasterEgg_Data(Node* parent, Payment_EasterEgg& m_Payment_EasterEgg, Research_Data data)
    : Button(parent, "objBtn", Click([this, &m_Payment_EasterEgg] {
               // Selection comes first, because AskToPay returns without one.
               m_Payment_EasterEgg.SetCurrentValue(*this);
               m_Payment_EasterEgg.AskToPay();
             })),
      project(std::move(data)),
      BtnDonationMsg(this, "BtnDonationMsg",
                     Click([this, &m_Payment_EasterEgg] { m_Payment_EasterEgg.SendDonationMsg(project.serverID); })) {
  // Reads the project member, since data has already been moved from.
  spBtnBG.SetSprite(project.spritePath);
  name_Text.SetText(project.name);
  ShowProgress(0);
}

void Payment_EasterEgg_Data::ShowProgress(float progress) {
  imgProgress.Set(progress, 100);
  // Only the text is rounded: 42.6 reads as 43 % while the bar stays at 42.6.
  txProgress.SetText(ToText(RoundToInt(progress)) + " %");
}

Payment_EasterEgg::Payment_EasterEgg(Node* parent) : Page(parent, "EasterEgg") {
  SetView("ResearchEntryScreen");
  ObjBG.researchButton.SetAction([this] { Pay(); });
  // Replaces the plain close, so that dismissing the dialog also drops the selection.
  ObjBG.close_Btn.SetAction([this] { Cancel(); });
}

void Payment_EasterEgg::Init() {
  // Cleared before the list, whose buttons own the record it points to.
  curEasterEgg = nullptr;
  listEasterEgg.Clear();
}

void Payment_EasterEgg::OnActivate() {
  // Registered before asking, so the page is already listening when the answer comes; OnDeactivate
  // undoes this.
  link.Register();
  link.SendProgressMsg();
}

void Payment_EasterEgg::OnDeactivate() {
  link.UnRegister();
  ResetData();
}

Money Payment_EasterEgg::CurCostMoney() const {
  // A price of 1000 at a discount of 0.8 gives 800.
  return curEasterEgg ? RoundToLong(discount * static_cast<double>(curEasterEgg->money)) : 0;
}

void Payment_EasterEgg::AskToPay() {
  if (RefusedBusiness() || !curEasterEgg) return;
  ShowDetailMsg();
  ObjBG.Show();
}

// Needs a selection, which AskToPay has checked. The amount shown is the full price, without the
// discount.
void Payment_EasterEgg::ShowDetailMsg() {
  ObjBG.txItem.SetText("您要研究“" + curEasterEgg->name + "”吗？");
  ObjBG.cost_UI.SetText("将花费 " + N0(curEasterEgg->money));
  ObjBG.txProperty.SetText(BBC_ResearchDeal::CheckProperty(*curEasterEgg));
}

void Payment_EasterEgg::Pay() {
  ObjBG.Hide();
  if (!curEasterEgg) return;
  if (ThePlayer().money < CurCostMoney()) {
    Sound().PlayOnClickButtonFailedSound();
    objNotEnough.ShowText(Tr("tx_code_NotEnoughMoney_tip"));
    // Another try has to start from a project's button, which selects it again.
    curEasterEgg = nullptr;
    return;
  }
  Sound().PlayCostMoneySound();
  // Sent without a name, unlike attempts from the company's tab. The selection stays while the
  // answer is awaited.
  link.SendResearchMsg(curEasterEgg->serverID, std::nullopt);
}

void Payment_EasterEgg::Cancel() {
  curEasterEgg = nullptr;
  ObjBG.OnClickClose();
}

void Payment_EasterEgg::OnProgress(const ProgressMsg& progress) {
  for (Payment_EasterEgg_Data* button : listEasterEgg) {
    if (button->project.serverID == progress.projectId) button->ShowProgress(progress.progress);
  }
}

void Payment_EasterEgg::OnResearched(int projectId, ResearchState state) {
  // Looked up by the answer's id and not by the selection, which may have changed or been cleared
  // since the attempt was sent.
  const auto held = std::ranges::find(listEasterEgg, projectId, [](auto* button) { return button->project.serverID; });
  if (held == listEasterEgg.end()) return;
  if (state == ResearchState::kAlreadyComplete) return objFeedback.ShowText("该研究已完成");
  // States other than success, failure and already complete are shown as a refusal and cost
  // nothing.
  if (state != ResearchState::kSucceeded && state != ResearchState::kFailed) return OnRefused();
  objFeedback.ShowText(state == ResearchState::kSucceeded ? "研究成功" : "研究失败");
  (*held)->project.Charge();
}

void Payment_EasterEgg::OnDonation(const DonationData& donation) {
  // The name comes from the server, so it is escaped to keep its characters from being read as
  // markup.
  objFeedback.ShowText("当前" + EscapeMarkup(donation.name) + "贡献率最高\n" + "贡献了" + N0(donation.money));
}

void Payment_EasterEgg::OnRefused() { objFeedback.ShowText(Tr("tx_code_NetUnknow_tip")); }

void Payment_EasterEgg::OnTimeout(ResearchLink::Query query) {
  // A progress query has nothing to do with the selection, so it returns before the reset below.
  if (query == ResearchLink::Query::kProgress) return objFeedback.ShowText("网络不稳定,获取科研进度失败");
  objFeedback.ShowText(query == ResearchLink::Query::kResearch ? "网络不稳定,研发失败" : "网络不稳定,查询贡献率失败");
  curEasterEgg = nullptr;
}

}  // namespace qianfan
