/*
 * One popup serves two uses, and nowoperating tells them apart. While an investment is being
 * chosen it points to the film's page, the slider writes each level straight into that page, and
 * the film is paid for or cancelled. For a question it is null, and Ask puts the caller's action
 * on the OK button.
 */
#include "company/film/bbc_filming_deal.h"

#include <algorithm>
#include <utility>

#include "company/film/bbc_filming.h"
#include "company/film/film_texts.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// The slider is cut into one band for each level, and snaps to that level's stop.
constexpr int kSliderEnd = 100;
constexpr int kSliderBand = kSliderEnd / kInvestmentLevels;
constexpr int kSliderStop = kSliderEnd / (kInvestmentLevels - 1);

// Counted from 0. The lowest is open whatever the cash.
int HighestAffordableLevel() {
  // Walks down from the dearest level to the first that the cash covers.
  int level = kInvestmentLevels - 1;
  while (level > 0 && ThePlayer().money < FilmConfig().Investment_Amount_Array[level]) --level;
  return level;
}

}  // namespace

BBC_FilmingDeal::BBC_FilmingDeal(Node* parent) : Popup(parent, "FilmDealDialog") {
  InVestSlider.SetRange(0, kSliderEnd);
}

void BBC_FilmingDeal::InitInvest(BBC_FilmingOperating& operating) {
  // Set before the slider is touched, since UpdateInvestNum writes through this pointer.
  nowoperating = &operating;
  HintText.Hide();
  needTipSwitch.Hide();
  OkButton.Hide();
  invest.Show();
  InVestSlider.SetValue(0);
  tx_invest.SetText(FormatInvestNum(kLowestInvestment));
  Show();
}

void BBC_FilmingDeal::UpdateInvestNum() {
  // With five levels a band is 20 wide and the stops lie 25 apart. A value of 50 gives 49 / 20 =
  // 2, whose stop is 50 again, so a snapped value keeps its level. Taking 1 off keeps 100 in the
  // last band.
  const int band = std::max(0, static_cast<int>(InVestSlider.value()) - 1) / kSliderBand;
  const int level = std::min(band, HighestAffordableLevel());
  const int id = kLowestInvestment + level;
  // Compared before SetInvestment overwrites the old id, so the sound marks a real change of
  // level.
  if (id != nowoperating->investData.id) Sound().PlayGrowUpSound();
  InVestSlider.SetValue(level * kSliderStop);
  nowoperating->SetInvestment(id);
  tx_invest.SetText(FormatInvestNum(id));
}

void BBC_FilmingDeal::Invest() {
  // Clears the pointer as it pays, so closing the popup later cannot cancel a film that is paid
  // for.
  ThePlayer().Pay(std::exchange(nowoperating, nullptr)->investData.investNum);
  Sound().PlayCostMoneySound();
  Hide();
}

void BBC_FilmingDeal::OnClickClose() {
  if (nowoperating) std::exchange(nowoperating, nullptr)->CancelInvest();
  Popup::OnClickClose();
}

void BBC_FilmingDeal::Init(DealType type, const ui::Action& onOk) {
  if (type == DealType::reset) Ask(Tr("tx_code_ResetAllData"), onOk);
  if (type == DealType::askconfirm) Ask(Tr("tx_code_CofirmFilming"), onOk);
  if (type == DealType::askconfirmAge70) Ask(Tr("tx_code_CofirmFilmingAge70"), onOk);
}

void BBC_FilmingDeal::Init(ActorOperating type, Money price, ui::Action onOk) {
  const bool draw = type == ActorOperating::Random;
  Ask(draw ? Tr("tx_code_RandomActor", N0(price)) : Tr("tx_code_CreateActor"), std::move(onOk));
  // Comes after Ask, which hides the switch.
  needTipSwitch.SetActive(draw);
}

void BBC_FilmingDeal::Init(const BBC_FilmDirector& director, ui::Action onOk) {
  Ask(Tr("tx_code_RandomDirector", N0(director.CalcRandomCost())), std::move(onOk));
}

void BBC_FilmingDeal::Ask(std::string text, ui::Action onOk) {
  invest.Hide();
  needTipSwitch.Hide();
  HintText.SetRichText(std::move(text));
  HintText.Show();
  OkButton.SetAction([this, onOk = std::move(onOk)] {
    // Hidden first, so that an action which opens this popup again is not closed by it.
    Hide();
    onOk();
  });
  OkButton.Show();
  Show();
}

void BBC_FilmingDeal::ChangeNeedTip(bool dontAsk) {
  ifNeedTip = !dontAsk;
  needTipSwitch.SetSelected(dontAsk);
}

}  // namespace qianfan
