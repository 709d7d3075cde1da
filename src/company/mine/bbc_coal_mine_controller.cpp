/*
 * Manages the page of mines: it creates the cards, sets the market and runs the yearly income and
 * change of price. Cards hold a reference to this controller, read the price and risk from it and
 * send purchases and sales back to it. Deals go through one shared dialog, whose action completes
 * the purchase or sale. Init starts a life by clearing the old cards and adding new ones in queued
 * steps.
 */
#include "company/mine/bbc_coal_mine_controller.h"

#include <algorithm>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

// For a year in which any mine paid, however many did.
constexpr int kHealthCostOfMining = 5;

const CoalMineConfigData& MineConfig() { return *Registry().m_CoalMineConfigData; }

}  // namespace

BBC_CoalMineController::BBC_CoalMineController(Node* parent, ui::Button& tab)
    : Business(parent, "MinesPage"),
      nameList(LanguagePackage::instance->name_01, LanguagePackage::instance->name_02),
      petroleumNameList(LanguagePackage::instance->name_petroleum_01, LanguagePackage::instance->name_petroleum_02),
      bgBtn(tab) {}

void BBC_CoalMineController::Init() {
  isFirst = isFirstCloseMine = true;
  nameList.BeginLife();
  petroleumNameList.BeginLife();
  ResetCoalMine();
  ExChangeCoalAndPetroleum();
  for (const CoalMineData& mine : Registry().m_CoalMineData_list) {
    // The step keeps a reference to the registry's entry, which must stay in place until the step
    // has run. AddCard takes a copy, so the entry itself is not changed.
    startUp.Then(kCardPause, [this, &mine] { AddCard(mine); });
  }
  // Queued after the cards, so the opening price is set once all of them have been added.
  startUp.Then(kCardPause, [this] { SetMarket(MineConfig().P_money); });
}

void BBC_CoalMineController::AddCard(CoalMineData mine) {
  mine.Init(MineConfig());
  // Both names are drawn at once, so a later switch to oil needs no new draw.
  mine.name = nameList.Draw() + Tr("tx_code_Coal");
  mine.petroleumName = petroleumNameList.Draw() + Tr("tx_code_petroleum");
  m_CoalMineList.Add(*this, std::move(mine)).UpdateUI();
}

void BBC_CoalMineController::SetMarket(int newPrice) {
  price = newPrice;
  // The risk is fetched anew with each price, so both change together.
  coalRisk = MineConfig().GetCoalMineRisk();
  price_Text.SetText(ToText(price));
  risk_coal_Text.SetText(BBC_CoalMine::GetRiskDescribe(coalRisk));
}

void BBC_CoalMineController::Income() {
  Money total = 0;
  for (BBC_CoalMine* card : m_CoalMineList) {
    // The card has already paid the player; the total only serves the message and the test below.
    // SatAdd holds the sum at the limit instead of overflowing.
    if (card->ifhasBuy) total = SatAdd(total, card->Income(price));
  }
  // Without income there is no message and no loss of health.
  if (total <= 0) return;
  const char* key = ThePlayer().tag_turnCoalToPetroleum ? "tx_code_PetroleumIncomTip" : "tx_code_MineIncomTip";
  Hints().ShowBBCIncome(Tr(key, total), BBCHint::BBC_Normal, true);
  ThePlayer().ChangeHealth(-kHealthCostOfMining);
}

void BBC_CoalMineController::NextYear() {
  // The market moves first because the cards work with the new price and, in their estimates, the
  // new risk.
  SetMarket(MineConfig().NextYearPrice(price));
  for (BBC_CoalMine* card : m_CoalMineList) card->NextYear(price);
}

void BBC_CoalMineController::ResetCoalMine() {
  // The dialog's action refers to a card, so it is hidden before the cards are removed.
  m_CoalMineDeal.Hide();
  m_CoalMineList.Clear();
}

void BBC_CoalMineController::ExChangeCoalAndPetroleum() {
  const bool oil = ThePlayer().tag_turnCoalToPetroleum;
  bgBtn.SetLabel(oil ? Tr("tx_code_petroleum") : Tr("tx_code_Coal"));
  bgBtn.SetLook(oil ? "oil" : "coal");
  // Takes the look just given to the tab, so page and tab match.
  SetLook(bgBtn.look());
  for (BBC_CoalMine* card : m_CoalMineList) card->ExChangeCoalAndPetroleum();
}

int BBC_CoalMineController::GetOwnCoalCount() const {
  return static_cast<int>(std::ranges::count_if(m_CoalMineList, &BBC_CoalMine::ifhasBuy));
}

Money BBC_CoalMineController::GetTotalMoney() const {
  Money total = 0;
  for (const BBC_CoalMine* card : m_CoalMineList) {
    if (card->ifhasBuy) total = SatAdd(total, card->value());
  }
  return total;
}

void BBC_CoalMineController::BuyCoalMineEvent(BBC_CoalMine& card) {
  // Refusals come before the dialog opens, and nothing is bought until its action runs.
  if (RefusedBusiness()) return;
  if (card.ifhasBuy) return m_BBC_CoalMineTip.Init(TipType::Cocal_HasBuy);
  m_CoalMineDeal.Init(card, DealType::buy, [this, &card] { BuyCoalMine(card); });
}

void BBC_CoalMineController::BuyCoalMine(BBC_CoalMine& card) {
  if (!card.Buy()) return m_BBC_CoalMineTip.Init(TipType::NotEnoughMoney);
  // Reached only after a successful purchase, so a failed attempt does not use up the
  // first-purchase record. exchange reads and clears the flag in one step.
  if (std::exchange(isFirst, false)) FirstBuyRecord(card);
}

void BBC_CoalMineController::FirstBuyRecord(const BBC_CoalMine& card) {
  ThePlayer().addPlayerRecord(Tr("tx_code_BuyMineRecord", Registry().year, card.m_CoalMineData.name));
  Achievements().CoalBoss(true);
  Hints().ShowHintText();
}

void BBC_CoalMineController::SaleCoalMineEvent(BBC_CoalMine& card) {
  if (RefusedBusiness()) return;
  if (!card.ifhasBuy) return m_BBC_CoalMineTip.Init(TipType::DontHave);
  m_CoalMineDeal.Init(card, DealType::sale, [this, &card] { SaleCoalMine(card); });
}

void BBC_CoalMineController::FirstCoalCloseRecord(const BBC_CoalMine& card) {
  // The flag is set again by Init, so this records one closure in each life.
  if (!std::exchange(isFirstCloseMine, false)) return;
  ThePlayer().addPlayerRecord(Tr("tx_code_CloseMineRecord", Registry().year, card.m_CoalMineData.name));
}

void BBC_CoalMineController::CloseAllIntroduce(const BBC_CoalMine& except) {
  for (BBC_CoalMine* card : m_CoalMineList) {
    // The card that asked is skipped, leaving at most its own panel open.
    if (card != &except) card->CloseMyIntroduce();
  }
}

}  // namespace qianfan
