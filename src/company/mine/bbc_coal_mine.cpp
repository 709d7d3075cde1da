/*
 * Shows one mine as a card with a detail panel and carries out its year. The mine's figures and
 * state live in m_CoalMineData; this class reads them, pays the player and turns them into text.
 * The price and the market's risk come from the controller, which also handles buying, selling and
 * the yearly calls. After a change of intensity or year, UpdateUI redraws the card from the state.
 */
#include "company/mine/bbc_coal_mine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "company/mine/bbc_coal_mine_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

// The reserves are divided by this for display, and the remainder is dropped: 1,259,999 shows as
// 125.
constexpr std::int64_t kReservesUnit = 10'000;
constexpr Money kIncomeUnit = 10'000'000;
constexpr int kYearsOfDaring = 6;

}  // namespace

IntensityButton::IntensityButton(Node* parent, const std::string& caption, ui::Action choose)
    : Button(parent, "IntensityButton", Click(std::move(choose))) {
  SetLabel(caption);
}

BBC_CoalMine::BBC_CoalMine(Node* parent, BBC_CoalMineController& controller, CoalMineData mine)
    : BusinessCard(parent, "BBC_CoalMine", "MineDetail"), m_CoalMineData(std::move(mine)), m_controller(controller) {
  // Reads the member and not the parameter, which has already been moved from. The mine's config
  // must be set by now.
  for (const ExploitState& state : m_CoalMineData.config->m_ExploitState) {
    // The number of buttons added so far is the next button's index, so the first gets 0.
    // ShowIntensities relies on the same match when it indexes the list by the mine's intensity.
    const auto intensity = static_cast<CoalMineExploitStats>(intensities.size());
    intensities.Add(state.exploit_nam, [this, intensity] { coalMineStateChange(intensity); });
  }
}

void BBC_CoalMine::CloseOtherIntroduces() { m_controller.CloseAllIntroduce(*this); }

void BBC_CoalMine::OnBuy() { m_controller.BuyCoalMineEvent(*this); }

void BBC_CoalMine::OnSale() { m_controller.SaleCoalMineEvent(*this); }

const std::string& BBC_CoalMine::shownName() const {
  // Both names are stored with the mine, so turning coal into oil only changes which one is
  // picked.
  return ThePlayer().tag_turnCoalToPetroleum ? m_CoalMineData.petroleumName : m_CoalMineData.name;
}

void BBC_CoalMine::coalMineStateChange(CoalMineExploitStats intensity) {
  m_CoalMineData.ChangeState(intensity);
  UpdateUI();
}

Money BBC_CoalMine::Income(int price) {
  // An accident costs the whole year's income. It also skips both achievement checks, so such a
  // year neither lengthens nor resets the run of daring years.
  if (m_CoalMineData.RiskEvent(m_controller.coalRisk)) {
    ReportAccident();
    return 0;
  }
  const Money income = m_CoalMineData.Income(price);
  ThePlayer().Earn(income);
  // The checks come after the income because they read the state that the mine is in once the year
  // has been worked.
  HightExploitAchievement();
  ExploitOverAchievement();
  return income;
}

void BBC_CoalMine::ReportAccident() {
  if (!m_CoalMineData.m_CoalMine_Event) return;
  const bool closed = m_CoalMineData.m_state == CoalMineStats::close;
  // The controller writes a record for the first closure only, so every closure can be passed on
  // from here.
  if (closed) m_controller.FirstCoalCloseRecord(*this);
  Hints().ShowBBCIncome(Format(m_CoalMineData.m_CoalMine_Event->event_description, shownName()),
                        closed ? BBCHint::BBC_CoalMineClose : BBCHint::BBC_Normal, false);
}

void BBC_CoalMine::HightExploitAchievement() {
  const bool flatOut = m_CoalMineData.m_state == CoalMineStats::normal &&
                       m_CoalMineData.m_CoalMineExploitStats == CoalMineExploitStats::state_05;
  // A paying year at another intensity or in another state sets the run back to 0. With a limit of
  // 6, five such years followed by a milder one count for nothing.
  hightRiskExploitYear = flatOut ? hightRiskExploitYear + 1 : 0;
  if (hightRiskExploitYear >= kYearsOfDaring) Achievements().RiskDanger(true);
}

void BBC_CoalMine::ExploitOverAchievement() {
  if (m_CoalMineData.m_state == CoalMineStats::over) Achievements().goodManage(true);
}

void BBC_CoalMine::NextYear(int price) {
  m_CoalMineData.NextYear(price);
  UpdateUI();
}

// Redraws everything from the mine's state. The order matters: ShowFacts writes the real value and
// reserves first, and coalMineAbnormalState may then replace them with 0.
void BBC_CoalMine::UpdateUI() {
  const CoalMineStats state = m_CoalMineData.m_state;
  ShowFacts();
  ShowIntensities();
  // A mine that is closed or exhausted can't be sold any more, while a banned one still can.
  Offer(!ifhasBuy, ifhasBuy && (state == CoalMineStats::normal || state == CoalMineStats::banned));
  Closetate(state == CoalMineStats::close);
  BannerState(state == CoalMineStats::banned);
  otherTip_Text.SetActive(state == CoalMineStats::banned || state == CoalMineStats::over);
  // In the other states this sets the ban's text too, but the label is hidden then.
  otherTip_Text.SetText(state == CoalMineStats::over ? Tr("tx_code_over_otherTip") : Tr("tx_code_ban_otherTip"));

  // A mine that is not owned takes the estimate branch whatever its state, and shows no income
  // there.
  if (ifhasBuy && state != CoalMineStats::normal) {
    coalMineAbnormalState();
  } else {
    ShowEstimate();
  }
  ExChangeCoalAndPetroleum();
}

void BBC_CoalMine::ShowFacts() {
  const std::int64_t left = m_CoalMineData.reserves_real / kReservesUnit;
  ShowValue(PriceText(value()));
  reservesTip_Text.SetText(ifhasBuy ? Tr("tx_code_reservesTip_buy") : Tr("tx_code_reservesTip_Nobuy"));
  reserves_Text.SetText(ifhasBuy ? Tr("tx_code_reserves_buy", left) : Tr("tx_code_reserves_Notbuy", left));
  riskTip_Text.SetText(ifhasBuy ? Tr("tx_code_riskTip_buy") : Tr("tx_code_riskTip_Nobuy"));
  risk_Text.SetText(GetRiskDescribe(m_CoalMineData.risk));
}

void BBC_CoalMine::ShowIntensities() {
  const bool working = ifhasBuy && m_CoalMineData.m_state == CoalMineStats::normal;
  // The button is looked up even when the mine is not working, so the intensity must always be a
  // valid index of the list.
  const IntensityButton& chosen = intensities[static_cast<std::size_t>(m_CoalMineData.m_CoalMineExploitStats)];
  for (IntensityButton* button : intensities) {
    button->SetInteractable(working);
    // Buttons are compared by address. When the mine is not owned or not working, none is
    // selected.
    button->SetSelected(working && button == &chosen);
  }
}

void BBC_CoalMine::ShowEstimate() {
  CoalMineData& mine = m_CoalMineData;
  // Must come first, as the years and income read below are the results of this update.
  mine.UpdateEstimatedData(m_controller.price);
  // Zero years, like a mine that is not owned, means there is nothing to forecast, so the risk is
  // given as 0.
  if (!ifhasBuy || mine.costYear == 0) return ShowOutlook(Tr("tx_code_noincomeYear"), Tr("tx_code_stopcostYesr"), 0);
  ShowOutlook(ConvertMoney(mine.incomeYear, kIncomeUnit), ToText(mine.costYear) + Tr("tx_code_year"),
              mine.TotalRisk(m_controller.coalRisk));
}

// Expects an owned mine that is not in the normal state; UpdateUI makes sure of that.
void BBC_CoalMine::coalMineAbnormalState() {
  const CoalMineData& mine = m_CoalMineData;
  if (mine.m_state == CoalMineStats::banned) {
    // The length of the ban is read from the event, so a banned mine must have one.
    return ShowOutlook(Tr("tx_code_noincome"), Tr("tx_code_stopyears", mine.m_CoalMine_Event->year),
                       mine.TotalRisk(m_controller.coalRisk));
  }
  const bool exhausted = mine.m_state == CoalMineStats::over;
  ShowOutlook(Tr("tx_code_noincome"), exhausted ? Tr("tx_code_overcostYesr") : Tr("tx_code_stopForever"), 0);
  // Replaces the value that ShowFacts has just written. A closed mine keeps its reserves on
  // display, and only an exhausted one shows 0 there.
  ShowValue("0");
  if (exhausted) reserves_Text.SetText("0");
}

void BBC_CoalMine::ShowOutlook(std::string income, std::string years, int totalRisk) {
  incomeYear_Text.SetText(std::move(income));
  costYesr_Text.SetText(std::move(years));
  risk_exploit_Text.SetRichText(GetTotalRiskDescribe(totalRisk));
}

void BBC_CoalMine::Closetate(bool closed) {
  close_state_Obj.SetActive(closed);
  close_state_IntroduceObj.SetActive(closed);
}

void BBC_CoalMine::BannerState(bool banned) {
  for (IntensityButton* button : intensities) button->banMark.SetActive(banned);
}

// Also called by the controller on its own when coal turns to oil, so it touches just the name and
// pictures. The pictures for banned and closed mines take the place of both the coal and the oil
// picture.
void BBC_CoalMine::ExChangeCoalAndPetroleum() {
  ShowName(shownName());
  const char* picture = ThePlayer().tag_turnCoalToPetroleum ? "company_oil" : "company_coal";
  if (m_CoalMineData.m_state == CoalMineStats::banned) picture = "company_mine_banned";
  if (m_CoalMineData.m_state == CoalMineStats::close) picture = "company_mine_closed";
  for (ui::Image* image : {&icon, &panelIcon}) {
    image->SetSprite(picture);
    image->SetGrey(m_CoalMineData.m_state == CoalMineStats::over);
  }
}

std::string BBC_CoalMine::GetRiskDescribe(int risk) {
  constexpr int kBandWidth = 6;
  constexpr std::array kKeys{"tx_code_Risk_01", "tx_code_Risk_02", "tx_code_Risk_03", "tx_code_Risk_04",
                             "tx_code_Risk_05"};
  // Each band is 6 wide: a risk of 13 gives 13 / 6 = 2 and so tx_code_Risk_03. From 24 up it stays
  // at the last text, and negative risks get the first.
  return Tr(kKeys[std::clamp<int>(risk / kBandWidth, 0, kKeys.size() - 1)]);
}

std::string BBC_CoalMine::GetTotalRiskDescribe(int risk) {
  constexpr int kBandWidth = 15;
  constexpr std::array kKeys{"tx_code_TotalRisk_02", "tx_code_TotalRisk_03", "tx_code_TotalRisk_04",
                             "tx_code_TotalRisk_05"};
  // Zero has a text of its own, so the bands below start at 1: 1 to 14 gives tx_code_TotalRisk_02,
  // 40 gives 40 / 15 = 2 and tx_code_TotalRisk_04, and 45 or more gives the last.
  if (risk <= 0) return Tr("tx_code_TotalRisk_01", 0);
  return Tr(kKeys[std::min<int>(risk / kBandWidth, kKeys.size() - 1)], risk);
}

}  // namespace qianfan
