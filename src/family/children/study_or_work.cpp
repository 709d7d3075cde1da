/*
 * Settles whether a child goes to university or to work. SetMsg picks the texts and fees for the
 * child's stage, a button leads through Apply or straight to Decide, and Decide runs the child's
 * year and closes the dialog. A university that is too dear or refuses the child turns the choice
 * into work, so every button ends in a decision.
 */
#include "family/children/study_or_work.h"

#include <array>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/children/child_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

struct DegreeOffer {
  const char* titleKey;
  const char* domesticKey;
  Money domesticFee;
  Money foreignFee;
};

// Indexed by the child's curUniversityState, so the order of the rows matters.
constexpr std::array<DegreeOffer, 3> kDegreeOffers{{
    {"tx_code_childChose_1", "tx_code_chilStudy_1", 40'000, 2'000'000},
    {"tx_code_childChose_2", "tx_code_chilStudy_2", 30'000, 1'500'000},
    {"tx_code_childChose_3", "tx_code_chilStudy_3", 40'000, 2'000'000},
}};

}  // namespace

void StudyOrWork::SetMsg(Child& child) {
  // Only states 0 to 2 have an offer; at() throws for any other.
  const DegreeOffer& offer = kDegreeOffers.at(child.curUniversityState);
  curChild = &child;
  cost_Domestic = offer.domesticFee;
  cost_Foreign = offer.foreignFee;
  txTitle.SetText(Tr(offer.titleKey, child.name));
  btnDomestic.SetLabel(Tr(offer.domesticKey));
  // The label counts in units of ten thousand, so a fee of 1,500,000 is shown as 150.
  btnForeign.SetLabel(Tr("tx_code_childForeginStudy", cost_Foreign / 10'000));
  btnWork.SetLabel(Tr("tx_code_childwork"));
  Show();
}

void StudyOrWork::ChooseDomestic() {
  // Admission is decided while the arguments are evaluated, so it is checked even when the fee
  // then proves too high.
  Apply(ChildGrowUpMode::Domestic, cost_Domestic, curChild->CheckGoToDomestcUniversity());
}

void StudyOrWork::ChooseForeign() {
  Apply(ChildGrowUpMode::Foreign, cost_Foreign, curChild->CheckGoToForeignUniversity());
}

// The fee is tested against wealth but paid from cash.
void StudyOrWork::Apply(ChildGrowUpMode university, Money fee, bool admitted) {
  if (ThePlayer().GetTotalMoney() < fee) {
    Hints().ShowOtherInformEventHint(Tr("tx_code_NotEnoughMoney_tip"), false);
    return Decide(ChildGrowUpMode::Work);
  }
  // The failure tag is for a refusal by the university; lack of money returned earlier without it.
  if (!admitted) {
    curChild->tag_goToUniversityFail = true;
    return Decide(ChildGrowUpMode::Work);
  }
  // Paid before Decide, so that its test of whether all children can be kept sees what is left.
  ThePlayer().Pay(fee);
  curChild->tag_newUniversity = true;
  Decide(university);
}

void StudyOrWork::Decide(ChildGrowUpMode mode) {
  curChild->growUpMode = mode;
  curChild->ExecuteData();
  if (mode != ChildGrowUpMode::Work) {
    ChildController& children = *ThePlayer().m_ChildController;
    if (!children.CanGrowUpAllChildren()) children.BecomePoorestGrowUp(Tr("tx_code_child_NotMoneyStudy"));
    curChild->ExecuteData();  // the first run was the university's share of the year, this is the upbringing's
  }
  // Comes after the last use of curChild, which hiding clears.
  Hide();
  Hints().ShowHintText();
}

}  // namespace qianfan
