/*
 * Fills in the dialogs for deals and upgrades, and the tips that report how they went.
 * BBC_BallTeamDeal serves buying, selling and upgrading alike, so each Init sets the toggle for
 * its own case before it asks and hands over the action to confirm. The tip has one form for fixed
 * messages and one for a risen rating.
 */
#include "company/ball_team/bbc_ball_team_dialogs.h"

#include <map>
#include <utility>

#include "company/ball_team/bbc_ball_team.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void BBC_BallTeamDeal::Init(const BBC_BallTeam& card, DealType type, ui::Action onConfirm) {
  const std::string& name = card.m_BallTeamData.teamName;
  needTipToggle.Hide();
  if (type == DealType::sale) {
    // The sale text takes the amount before the name, and both purchase texts take the name first.
    Ask(Tr("tx_code_saleTeam", PriceText(card.value()), name), saleButton, std::move(onConfirm));
  } else if (card.ifHadBuy) {
    // A team that was owned before is offered at price(), not at value(), and with a text of its
    // own.
    Ask(Tr("tx_code_hasbuyTeam", name, PriceText(card.price())), buyButton, std::move(onConfirm));
  } else {
    Ask(Tr("tx_code_FirstbuyTeam", name, PriceText(card.value())), buyButton, std::move(onConfirm));
  }
}

void BBC_BallTeamDeal::Init(const BBC_BallTeam& card, TeamStats stats, ui::Action onConfirm) {
  // Cleared each time, so that a choice from an earlier question doesn't carry over.
  needTipToggle.SetSelected(false);
  needTipToggle.Show();
  const std::string cost = GetStringMoney(card.m_BallTeamData.config.upMoney);
  Ask(Tr("tx_code_upTeam", cost, NameOf(stats)), upButton, std::move(onConfirm));
}

std::string BBC_BallTeamDeal::GetStringMoney(Money money) { return InWholeUnits(money); }

void BBC_BallTeamTip::Init(TipType type) {
  const std::map<TipType, const char*> keys{{TipType::NotEnoughMoney, "tx_code_NotEnoughMoney_tip"},
                                            {TipType::OnlyOne, "tx_code_OnlyOne_tip"},
                                            {TipType::DontHave, "tx_code_DontHave_tip"},
                                            {TipType::UpSucceed, "tx_code_UpSucceed_tip"},
                                            {TipType::ContinuousUpgradeFailed, "tx_code_ContinuousUpgradeFailed_tip"}};
  // A type without a text shows nothing; at() below would throw for it.
  if (!keys.contains(type)) return;
  SetLook(type == TipType::UpSucceed ? "good" : "bad");
  ShowText(Tr(keys.at(type)));
}

void BBC_BallTeamTip::Init(TeamStats stats, float oldRating, float newRating) {
  SetLook("good");
  ShowText(Tr("tx_code_UpSucceed", NameOf(stats), oldRating, newRating));
}

}  // namespace qianfan
