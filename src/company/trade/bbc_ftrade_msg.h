#pragma once

#include <string>

#include "company/trade/bbc_ftrade_area.h"
#include "core/hints/popup.h"

namespace qianfan {

// Picks an amount to put into an area or to take out of it, and shows the share that would result.
class TradeAmountDialog : public Popup {
 public:
  TradeAmountDialog(Node* parent, std::string name, ui::Action onSlide, ui::Action onConfirm);

  ui::Text txTitle{this, "txTitle"};
  ui::Text txPreview{this, "txPreview"};
  ui::Chart chartShare{this, "chartShare"};
  ui::Slider slider;
  ui::Button btnConfirm;
};

// The figures of the selected area, and investing in it.
class BBC_FTradeMsg : public Node {
 public:
  // The least first investment in an area, and the step of all others.
  static constexpr Money investLowestMoney = 10'000'000'000;
  static constexpr Money granularity = 100'000'000;

  explicit BBC_FTradeMsg(Node* parent) : Node(parent, "BBC_FTradeMsg") {}

  // Selects no area.
  void Init();
  void ShowMsg(BBC_FTradeArea& area);

 private:
  std::string GetRemark(Money assetChange);
  void ShowHolding();

  void ShowInvestTable();
  void ShowSellTable();
  void SliderValueChangeEvent_Invest();
  void SliderValueChangeEvent_Sell();
  // Previews an investment, or with a negative amount a sale.
  void GetPreviewWord(TradeAmountDialog& dialog, const char* key, Money amount);
  void OK_Invest();
  void OK_Sell();

  Money sdCount_invest = 100'000'000'000;  // the most that is invested at once
  BBC_FTradeArea* curArea = nullptr;

  ui::Text txArea{this, "txArea"};
  ui::Text txMarketShare{this, "txMarketShare"};
  ui::Text txInvestValue{this, "txInvestValue"};
  ui::Text txUpRate{this, "txUpRate"};
  ui::Text txCompetition{this, "txCompetition"};
  ui::Text txProportion{this, "txProportion"};
  ui::Chart chartShare{this, "chartShare"};
  Node imgRemark{this, "imgRemark"};
  ui::Text txRemark{&imgRemark, "txRemark"};
  ui::Button btnInvest{this, "btnInvest", Click([this] { ShowInvestTable(); })};
  ui::Button btnSell{this, "btnSell", Click([this] { ShowSellTable(); })};

  TradeAmountDialog objInvest{this, "objInvest", [this] { SliderValueChangeEvent_Invest(); }, [this] { OK_Invest(); }};
  TradeAmountDialog objSell{this, "objSell", [this] { SliderValueChangeEvent_Sell(); }, [this] { OK_Sell(); }};
};

}  // namespace qianfan
