/*
 * Leads a click on a partner to a date, a proposal or a refusal, each in its own frame of one
 * dialog. BtnShowAssociationFrame sets curPerson, on which the other steps rely. Sure and Marry
 * work out the price again and test the cash before they change anything.
 */
#include "family/partners/date_dialog.h"

#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void DateDialog::BtnShowAssociationFrame(Appointment_Person& partner) {
  curPerson = &partner;
  imgHead.SetSprite(partner.spHead);
  txPartner.SetText(partner.name);
  Show();
  // A spouse stands at 100 and so passes this test to be caught by the next one. A former spouse,
  // also at 100, gets past both and is offered a date.
  if (partner.curGoodFeeling == Appointment_Person::kReadyToPropose) return Propose();
  if (&partner == ThePlayer().fere) return Reject(Tr("tx_code_merryed"), false);
  OfferDate();
}

void DateDialog::OfferDate() {
  txName.SetText(Tr("tx_code_wantmerry"));
  txCost.SetText(Tr("tx_appointcost", curPerson->AssociateCost()));
  ShowFrame(objAssociateFrame);
}

void DateDialog::Propose() {
  // Being married already blocks the proposal before the partner's own conditions are looked at,
  // and does not count as the partner's refusal.
  if (ThePlayer().fere) return Reject(Tr("tx_code_rejectMerry"), false);
  if (!curPerson->MarryCondition()) return Reject(WithAsciiCommas(WithLineBreaks(curPerson->rejectionWords)), true);
  txMarryHint.SetRichText(Tr("tx_code_marryHint", N0(curPerson->AssociateCost())));
  ShowFrame(objMarryFrame);
}

void DateDialog::Reject(std::string words, bool proposalRefused) {
  txRejectHint.SetText(std::move(words));
  objRejectProposal.SetActive(proposalRefused);
  ShowFrame(objRejectFrame);
}

void DateDialog::Sure() {
  const Money price = curPerson->AssociateCost();
  // Exactly the price is enough for a date.
  if (ThePlayer().money < price) {
    Sound().PlayOnClickButtonFailedSound();
    return ShowFrame(objNotEnough);
  }
  Sound().PlayCostMoneySound();
  ThePlayer().Pay(price);
  curPerson->ChangeGoodFeelingUp();
  Hide();
}

// Unlike a date, a wedding must leave some cash over.
void DateDialog::Marry() {
  Player& player = ThePlayer();
  const Money price = curPerson->AssociateCost();
  // At a price of 5,000, holding 5,000 is refused and 5,001 is accepted.
  if (player.money <= price) return ShowFrame(objNotEnough);
  Sound().PlayMarry();
  player.Pay(price);
  player.fere = curPerson;
  // Spouse and tag are set before the feeling is raised, so that it jumps to 100 and the row is
  // redrawn with the spouse's look.
  curPerson->tag_Marry = true;
  curPerson->ChangeGoodFeelingUp();
  curPerson->Marry();
  ++player.marriredTime;
  player.addPlayerRecord(Tr("tx_code_merryRecord", Registry().year, curPerson->name));
  Hide();
}

void DateDialog::ShowFrame(const Node& frame) {
  // Switches the other frames off too, so an earlier result never stays beside the new one.
  for (Node* each : {&objAssociateFrame, &objMarryFrame, &objRejectFrame, &objNotEnough})
    each->SetActive(each == &frame);
}

}  // namespace qianfan
