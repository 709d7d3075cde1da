/*
 * Shows the selected area's figures and moves the player's cash into its market or out again. The
 * methods share curArea, which ShowMsg sets and Init clears; the invest and sell buttons are
 * disabled while it is null, because their handlers rely on it. Sliding rounds the amount and
 * previews the share, while confirming works the amount out anew from the present cash or holding,
 * applies it to the player and the area alike, and calls ShowHolding to refresh the figures.
 */
#include "company/trade/bbc_ftrade_msg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/thresholds.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr Color remarkColor_default{0xEF, 0xE1, 0xCE};
// By the remark's row: from money in full flight to money pouring in.
constexpr std::array kRemarkColors{Color{67, 115, 135}, Color{72, 161, 203}, Color{48, 201, 147},
                                   Color{141, 200, 48}, Color{245, 168, 36}, Color{254, 105, 2}};

// Integer division drops what is below a hundred million: 12,345,000,000 becomes 123.
Money GetShortInvestMoney(Money money) { return money / 100'000'000; }

std::string ShortMoneyText(Money money) { return ToText(GetShortInvestMoney(money)) + Tr("tx_code_unitE"); }

// Rounds down to one decimal, so 12.37 reads 12.3%.
std::string PercentText(float percent) { return ToText(std::floor(percent * 10) / 10) + "%"; }

// Rounds towards zero: 250,000,000 becomes 200,000,000.
Money WholeSteps(Money money) { return money - money % BBC_FTradeMsg::granularity; }

void ShowShare(ui::Chart& chart, float percent) {
  // The chart takes a fraction and its label a percentage: 25 is drawn as 0.25.
  chart.SetValues({percent / 100});
  chart.SetLabels({PercentText(percent)});
}

}  // namespace

TradeAmountDialog::TradeAmountDialog(Node* parent, std::string name, ui::Action onSlide, ui::Action onConfirm)
    : Popup(parent, std::move(name)),
      slider(this, "slider", std::move(onSlide)),
      btnConfirm(this, "btnConfirm", std::move(onConfirm)) {
  SetView("TradeAmountDialog");
}

void BBC_FTradeMsg::Init() {
  if (curArea) curArea->SetSelected(false);
  curArea = nullptr;
  txArea.SetText(Tr("tx_code_FTradePlace", ""));
  txMarketShare.SetText(Tr("tx_code_FTradeMarketShare", ""));
  txInvestValue.SetText(Tr("tx_code_FTradePlayerInvest", ""));
  txUpRate.SetText(Tr("tx_code_FTradeUpRate", ""));
  txCompetition.SetText(Tr("tx_code_FTradeCompetition", ""));
  txProportion.SetText(Tr("tx_code_FTradeProportion", ""));
  txRemark.SetText("");
  imgRemark.SetColor(remarkColor_default);
  figures.Hide();
  chartShare.Hide();
  btnInvest.SetInteractable(false);
  btnSell.SetInteractable(false);
  objInvest.Hide();
  objSell.Hide();
}

void BBC_FTradeMsg::ShowMsg(BBC_FTradeArea& area) {
  // The former area has to be deselected before curArea loses track of it.
  if (curArea) curArea->SetSelected(false);
  curArea = &area;
  area.SetSelected(true);
  txArea.SetText(Tr("tx_code_FTradePlace", area.areaData_origin.name));
  txUpRate.SetText(Tr("tx_code_FTradeUpRate", ToText(area.curUpRate) + "%"));
  txCompetition.SetText(Tr("tx_code_FTradeCompetition", area.curCompetition));
  // This also colours the remark's image.
  txRemark.SetText(GetRemark(area.marketShareChange));
  figures.Show();
  chartShare.Show();
  btnInvest.SetInteractable(true);
  ShowHolding();
}

void BBC_FTradeMsg::ShowHolding() {
  txMarketShare.SetText(Tr("tx_code_FTradeMarketShare", ShortMoneyText(curArea->curMarketShare)));
  txInvestValue.SetText(Tr("tx_code_FTradePlayerInvest", ShortMoneyText(curArea->playerInvest)));
  txProportion.SetText(Tr("tx_code_FTradeProportion", PercentText(curArea->proportion)));
  ShowShare(chartShare, curArea->proportion);
  btnSell.SetInteractable(curArea->tag_invested);
}

std::string BBC_FTradeMsg::GetRemark(Money assetChange) {
  const auto& remarks = Registry().BBC_FTradeRemarkData_data;
  const auto* row = LastReached(remarks, assetChange, &BBC_FTradeMarketShareChangeRemark::money);
  if (!row) return "";
  // Colours go by position in the table, and rows after the sixth get the default.
  const auto index = row - remarks.data();
  imgRemark.SetColor(index < std::ssize(kRemarkColors) ? kRemarkColors[index] : remarkColor_default);
  return row->remark;
}

std::optional<Money> BBC_FTradeMsg::InvestedBy(Money wanted) const {
  const Money money = ThePlayer().money;
  // Whoever can afford a first investment, but not this much, invests all the cash.
  if (wanted >= investLowestMoney && money >= investLowestMoney) wanted = std::min(wanted, money);
  if (money < wanted) return std::nullopt;
  // With 12,340,000,000 in cash, a wish for 50,000,000,000 is cut to the cash above and then to
  // 12,300,000,000 here.
  return WholeSteps(wanted);
}

// Holding 250,000,000, a wish for 130,000,000 takes out 100,000,000, but one for 220,000,000
// rounds to the same 200,000,000 as the holding does and so takes out everything.
Money BBC_FTradeMsg::WithdrawnBy(Money wanted) const {
  const Money held = curArea->playerInvest;
  const Money steps = WholeSteps(std::min(wanted, held));
  // Less than a step is never left behind.
  return steps == WholeSteps(held) ? held : steps;
}

// A slider reaches no further than its confirm can move, and keeps its value from one opening to the next as far as
// that allows. Below the least amount the cash does not reach, and the confirm says so.
void BBC_FTradeMsg::ShowInvestTable() {
  const Money least = curArea->tag_invested ? granularity : investLowestMoney;
  objInvest.slider.SetRange(least, WholeSteps(std::min(sdCount_invest, ThePlayer().money)));
  // Called by hand because cash or holding may have changed since the slider last moved, which
  // would leave title and preview out of date.
  SliderValueChangeEvent_Invest();
  objInvest.Show();
}

void BBC_FTradeMsg::ShowSellTable() {
  // A holding smaller than a step must lower the bottom of the range too, or it would lie above
  // the top.
  objSell.slider.SetRange(std::min(granularity, curArea->playerInvest), curArea->playerInvest);
  SliderValueChangeEvent_Sell();
  objSell.Show();
}

void BBC_FTradeMsg::SliderValueChangeEvent_Invest() {
  objInvest.slider.SetValue(WholeSteps(objInvest.slider.value()));
  // Read back, so that title and preview speak of the value the slider really holds.
  const Money amount = objInvest.slider.value();
  objInvest.txTitle.SetText(
      Tr("tx_code_FTradeInvestTitile", curArea->areaData_origin.name, GetShortInvestMoney(amount)));
  GetPreviewWord(objInvest, "tx_code_FTradePreviewAddProportion", amount);
}

void BBC_FTradeMsg::SliderValueChangeEvent_Sell() {
  objSell.slider.SetValue(WithdrawnBy(objSell.slider.value()));
  const Money amount = objSell.slider.value();
  objSell.txTitle.SetText(Tr("tx_code_FTradeSellTitile", curArea->areaData_origin.name, GetShortInvestMoney(amount)));
  GetPreviewWord(objSell, "tx_code_FTradePreviewSubProportion", -amount);
}

void BBC_FTradeMsg::GetPreviewWord(TradeAmountDialog& dialog, const char* key, Money amount) {
  const float after = curArea->ProportionAfter(amount);
  // The key already says whether the share rises or falls, so only the size of the change is
  // shown.
  dialog.txPreview.SetText(Tr(key, PercentText(std::abs(after - curArea->proportion))));
  ShowShare(dialog.chartShare, after);
}

void BBC_FTradeMsg::OK_Invest() {
  objInvest.Hide();
  const std::optional<Money> amount = InvestedBy(objInvest.slider.value());
  if (!amount) return Hints().ShowNotEnough();
  ThePlayer().Pay(*amount);
  curArea->Invest(*amount);
  ShowHolding();
  Sound().PlayCostMoneySound();
}

void BBC_FTradeMsg::OK_Sell() {
  objSell.Hide();
  const Money amount = WithdrawnBy(objSell.slider.value());
  ThePlayer().Earn(amount);
  // Shrinks holding and market together; selling everything clears tag_invested, after which
  // ShowHolding disables the sell button.
  curArea->Invest(-amount);
  ShowHolding();
  Sound().PlayAddMoneySound();
}

}  // namespace qianfan
