#pragma once

#include <optional>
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

  // What the confirm buttons move for a slider value: investing moves nothing when the cash falls short.
  std::optional<Money> InvestedBy(Money wanted) const;
  Money WithdrawnBy(Money wanted) const;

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

  Node figures{this, "figures"};  // hidden while no area is selected
  ui::Text txArea{&figures, "txArea"};
  ui::Text txMarketShare{&figures, "txMarketShare"};
  ui::Text txInvestValue{&figures, "txInvestValue"};
  ui::Text txUpRate{&figures, "txUpRate"};
  ui::Text txCompetition{&figures, "txCompetition"};
  ui::Text txProportion{&figures, "txProportion"};
  ui::Chart chartShare{this, "chartShare"};
  Node imgRemark{&figures, "imgRemark"};
  ui::Text txRemark{&imgRemark, "txRemark"};
  ui::Button btnInvest{this, "btnInvest", Click([this] { ShowInvestTable(); })};
  ui::Button btnSell{this, "btnSell", Click([this] { ShowSellTable(); })};

  TradeAmountDialog objInvest{this, "objInvest", [this] { SliderValueChangeEvent_Invest(); }, [this] { OK_Invest(); }};
  TradeAmountDialog objSell{this, "objSell", [this] { SliderValueChangeEvent_Sell(); }, [this] { OK_Sell(); }};
};

}  // namespace qianfan
