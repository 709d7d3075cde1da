/*
 * Shows what entrusting the current stage would bring and carries it out. A click passes through
 * EntrustCurCheckPoint, which checks for new light and then takes the plain, ad or diamond way.
 * All of them end in Entrust_Commmon, which fixes the light, and in Celebrate, whose animation
 * leads to the closing message. Except in ShowEntrustTab, the code relies on a current stage being
 * set.
 */
#include "idle/income/on_hook_entrust_in.h"

#include <array>

#include "core/hints/main_hint_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {
namespace {

constexpr const char* kEntrustClip = "OnHookEntrust";

// The gain must be more than 1: with 10 fixed, a last light of 11 is not enough, but 12 is.
bool HasNewLight(const OnHookCheckPoint& stage) { return stage.GetLastLight() - stage.saveData.formerLight > 1; }

// In the order of the manager-cost chain.
std::array<int, 3> ManagerCosts(const OnHookCheckPointOriData& row) {
  return {row.costMillionaire, row.costMultiMmillionaire, row.costBillionaire};
}

// A richer manager can stand in for a poorer one.
std::string DescribeManagerCosts(const OnHookCheckPointOriData& row) {
  constexpr std::array kKeys{"tx_code_OnHookEntrustMilionaire", "tx_code_OnHookEntrustMultiMilionaire",
                             "tx_code_OnHookEntrustBilionaire"};
  const std::array costs = ManagerCosts(row);
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < costs.size(); ++i) {
    if (costs[i] == 0) continue;
    int available = 0;
    // Counts the free managers of this kind and of those linked after it. With 1, 2 and 3 free
    // along the chain, a cost of 5 in the first kind shows 6 available and takes the second
    // colour.
    for (const OnHookCalManagerCost* link = &Idle().listCalManCost[i]; link; link = link->nextCal) {
      available += FreeManagers(Profile(), link->type);
    }
    parts.push_back(Tr(kKeys[i], available < costs[i] ? "#FD8686" : "#437C1C", available, costs[i]));
  }
  return Join(parts, " ");
}

void SplitManagerCost(const OnHookCheckPointOriData& row) {
  std::vector<OnHookCalManagerCost>& chain = Idle().listCalManCost;
  // Every link is reset, since Cal only touches the links from its starting point onwards and
  // older shares would otherwise remain.
  for (OnHookCalManagerCost& link : chain) link.Init(Profile());
  const std::array costs = ManagerCosts(row);
  for (std::size_t i = 0; i < costs.size(); ++i) {
    // The first cost that is not zero starts the split. A cost of 5 in the second kind, with 3
    // free there and 4 in the third, gives shares of 0, 3 and 2.
    if (costs[i] != 0) return chain[i].Cal(costs[i]);
  }
}

std::string DescribeLightAddition(double addition) {
  return Tr("tx_code_OnHookCheckPointAddition", MoneyFormat::Default(addition));
}

}  // namespace

OnHookEntrustIn::OnHookEntrustIn(Node* screen) : Node(screen, "OnHookEntrustIn") {
  aniEntrust.Define(kEntrustClip, 1.6f, [this] { AfterEntrust(); });
}

void OnHookEntrustIn::ShowEntrustTab() {
  Ads().PerLoadAD(static_cast<int>(AdKind::kEntrustKeepLv));
  // Without a stage there is nothing to show, and UpdateEntrustTab would dereference a null
  // pointer.
  if (!Idle().curCheckPoint) return;
  panel.Show();
  UpdateEntrustTab();
}

// While an entrust is possible, the panel and the idle screen's button are `selected`.
void OnHookEntrustIn::UpdateEntrustTab() {
  const OnHookCheckPoint& stage = *Idle().curCheckPoint;
  panel.SetSelected(HasNewLight(stage));
  Idle().btnEntrust.SetSelected(panel.selected());
  // The button on the idle screen is kept current even while the panel is hidden; only the texts
  // can wait. That is why ShowEntrustTab shows the panel before updating it.
  if (!panel.active()) return;
  txManagerRequire.SetRichText(DescribeManagerCosts(stage.oriData));
  txFormerLight.SetText(MoneyFormat::Default(stage.saveData.formerLight));
  txFormerAddition.SetText(DescribeLightAddition(stage.GetFormerAddition()));
  txLastLight.SetText(MoneyFormat::Default(stage.GetLastLight()));
  txLastAddition.SetText(DescribeLightAddition(stage.GetLastAddition()));
}

bool OnHookEntrustIn::MayEntrust() {
  const OnHookCheckPoint& stage = *Idle().curCheckPoint;
  SplitManagerCost(stage.oriData);
  if (HasNewLight(stage)) return true;
  MenuHints().TellBad(Tr("tx_code_OnHookCantEntrustLight"));
  return false;
}

void OnHookEntrustIn::EntrustCurCheckPoint(OnHookEntrustIn_Type type) {
  // For diamonds this is the second check, as the button has already made one before its question.
  if (!MayEntrust()) return;
  if (type == OnHookEntrustIn_Type::Diamond) return EntrustInReward_Diamond();
  if (type == OnHookEntrustIn_Type::AD) return Ads().GetOnHookEntrustKeepLv();
  objDefaultAsk.Ask(Tr("tx_ui_idleAskEntrust"), [this] { EntrustInReward_Default(); });
}

void OnHookEntrustIn::EntrustInReward_Default() {
  OnHookController& idle = Idle();
  // The light is read later, in Entrust_Commmon, so these resets must leave alone what
  // GetLastLight works from.
  idle.curCheckPoint->ResetSelfData();
  idle.curCheckPoint->ResetItemDataIn();
  idle.RelateAndInitItem();
  Entrust_Commmon();
  Celebrate();
}

void OnHookEntrustIn::EntrustInReward_AD() {
  Entrust_Commmon();
  Celebrate();
}

void OnHookEntrustIn::EntrustInReward_Diamond() {
  if (Idle().SpendDiamonds()) EntrustInReward_AD();
}

void OnHookEntrustIn::Entrust_Commmon() {
  OnHookController& idle = Idle();
  idle.curCheckPoint->saveData.formerLight = idle.curCheckPoint->GetLastLight();
  idle.m_OnHookSoloAddition.ResetDatas();
  idle.m_OnHookSoloAddition.SaveLadder();
  // Comes last, so that the factor takes in both the new light and the reset solo additions.
  idle.CalExAddition();
}

void OnHookEntrustIn::Celebrate() {
  panel.Hide();
  Sound().PlayOnHookEntrustSuccess();
  objEntrustAni.Show();
  aniEntrust.Play(kEntrustClip);
}

void OnHookEntrustIn::AfterEntrust() {
  objEntrustAni.Hide();
  // The former light was replaced before the animation began, so this is already the new addition.
  const double addition = Idle().curCheckPoint->GetFormerAddition();
  MenuHints().TellGood(Tr("tx_code_OnHookCheckEntrustSuccessful", MoneyFormat::Default(addition)));
}

}  // namespace qianfan
