/*
 * Takes one industry through the years of a life: a yearly roll sets the price and its trend, the
 * state follows from price and holding, and the texts are drawn last. A trade runs the same two
 * later steps without a new roll. The holding belongs to the player and is looked up by the row's
 * type number, so the row keeps no copy that could go stale. Clicks only open the dialogs of the
 * industry controller, which do the trading.
 */
#include "economy/industry/industry_type.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/hints/refusals.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "economy/industry/industry_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

// The row keeps a reference to the record, which must therefore outlive it.
Industry_Type::Industry_Type(Node* parent, int typeNo, IndustryData& data)
    : Node(parent, "Industry_Type", data.tag_show ? kShown : kHidden), IndusTypeNo(typeNo), m_Data(data) {
  industryImage_UI.SetSprite(data.iconName());
  name_UI.SetText(data.name);
  income_UI.SetText(ToText(data.income) + "%");
}

IndustryBuyData& Industry_Type::holding() const { return ThePlayer().m_IndustryBuyData.at(IndusTypeNo); }

bool Industry_Type::FreezeIsSecret() const {
  return m_Data.m_IndustryName == IndustryName::XinPianChang && !ThePlayer().tag_reduceXianPianChangFreezeTime;
}

void Industry_Type::UpdateIndustryUI() {
  // Stores the new price and hands back the former one in a single step. The price must be in
  // place before `UpdateIndustryState`, which tests it.
  const float lastPrice = std::exchange(currentPrice, m_Data.GetCurrentPriceByYear(Registry().year - kStartingAge));
  m_priceState = priceState::perform;
  if (currentPrice > lastPrice) m_priceState = priceState::growth;
  if (currentPrice < lastPrice) m_priceState = priceState::reduce;
  UpdateIndustryState();
  UpdateIndustryText();
}

void Industry_Type::UpdateIndustryState() {
  // Between the two thresholds the present state decides. With a base price of 1,000, a `stop_K`
  // of 0.25 and a `start_K` of 0.5, a price of 400 leaves a closed industry closed and an open one
  // open.
  if (m_State == IndustryState::close && currentPrice < m_Data.basePrice * m_Data.start_K) return;
  if (currentPrice < m_Data.basePrice * m_Data.stop_K) {
    // The payout comes before `Enter`, which reads the holding to decide whether `objHeld` is
    // shown.
    Liquidate();
    return Enter(IndustryState::close);
  }
  if (!holding().held()) return Enter(IndustryState::create);
  const int yearsLeft = holding().currentFreezeTime;
  if (yearsLeft <= 0) return Enter(IndustryState::open);
  freezeText_UI.SetRichText(FreezeIsSecret() ? Tr("tx_code_freezeRandomIndustry")
                                             : Tr("tx_code_freezeIndustry", yearsLeft));
  Enter(IndustryState::freeze);
}

void Industry_Type::Liquidate() {
  const Money refund = ThePlayer().IndustryClose(IndusTypeNo);
  // A payout below 1 ends here: no hint, no entry in the record and no bankruptcy counted.
  if (refund < 1) return;
  Hints().ShowIndusCloseHint(m_Data.name, m_Data.sale_K, refund);
  ThePlayer().RecordCloseCompany(m_Data.name);
  ++GameProcessData::Instance().industyBankruptTimes;
  Achievements().IndustryBankrupt();
}

// At most one of the four state nodes is active afterwards. `objHeld` goes by the holding instead,
// so it can be shown beside the frozen or the open node.
void Industry_Type::Enter(IndustryState state) {
  m_State = state;
  createObi_UI.SetActive(state == IndustryState::create);
  freezeObj_UI.SetActive(state == IndustryState::freeze);
  openObj_UI.SetActive(state == IndustryState::open);
  closeObj_UI.SetActive(state == IndustryState::close);
  objHeld.SetActive(holding().held());
}

// All three numbers take the colour of the price trend. A trade leaves the trend alone, so the
// colours last until the next roll. Units are shown in batches: 500 units read as 5.
void Industry_Type::UpdateIndustryText() {
  const auto byTrend = [this](FormatArg number) {
    if (m_priceState == priceState::perform) return ToText(number);
    return Colored(ToText(number), m_priceState == priceState::growth ? "c4473dFF" : "3d6e53FF");
  };
  price_UI.SetRichText(byTrend(currentPrice));
  totalCount_UI.SetRichText(byTrend(holding().total_Count / p_K));
  perPrice_UI.SetRichText(byTrend(holding().perPriceShowNum));
}

void Industry_Type::UpdateIndustryCountUI() {
  // The state goes first, since a first purchase leads out of `create` and the sale of the last
  // unit leads back to it.
  UpdateIndustryState();
  UpdateIndustryText();
  ThePlayer().UpdateTotalIndustryMoney();
}

void Industry_Type::OnClickBuy() {
  if (RefusedOutsideLife()) return;
  if (RefusedWhileIll()) return Sound().PlayOnClickButtonFailedSound();
  if (RefusedWhileIdle()) return;
  Sound().PlayOnClickButtonSound();
  Registry().m_IndustryController->m_BuyController.Open(*this);
}

void Industry_Type::OnClickSale() {
  if (!Registry().isGameStart || RefusedWhileIll() || RefusedWhileIdle()) return;
  Sound().PlayOnClickButtonSound();
  Registry().m_IndustryController->m_SaleController.Open(*this);
}

}  // namespace qianfan
