/*
 * Decides which partners the dating page shows in a life and which remain in the lottery's pool.
 * The first call of SetPersonItem builds a hidden button for each partner; later calls undo the
 * last deal and refill the pool instead. Both then deal afresh from listDefault. Buttons last
 * across lives, so they are shown and hidden, not rebuilt.
 */
#include "family/partners/appointment_controller.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/host/host.h"
#include "family/partners/roster.h"

namespace qianfan {
namespace {

constexpr int kPartnersDealt = 2;

std::vector<Appointment_Person*>& LotteryPool() { return Registry().Appointment_FactRollPersons_Datas; }

bool IsLocked(const Appointment_Person& partner) {
  return partner.tag_BelongFamilyInfluence || partner.tag_BelongOnHook;
}

// Safe to call with overlapping lists, since a partner already in the pool is not added twice.
// Locked partners and those with a roll weight of -1 stay out.
void ReturnToPool(const std::vector<Appointment_Person*>& partners) {
  for (Appointment_Person* partner : partners) {
    const bool missing = std::ranges::count(LotteryPool(), partner) == 0;
    if (missing && partner->inLottery() && !IsLocked(*partner)) LotteryPool().push_back(partner);
  }
}

}  // namespace

PartnerButton::PartnerButton(Node* parent, const Appointment_Person& partner, ui::Action onClick)
    : Button(parent, "PartnerButton", std::move(onClick), kHidden), partner_(partner) {
  imgHead.SetSprite(partner.spHead);
  txName.SetText(partner.name);
  ShowFeeling();
}

void PartnerButton::ShowFeeling() {
  txFeeling.SetText(ToText(partner_.curGoodFeeling));
  feeling.Set(partner_.curGoodFeeling, Appointment_Person::kMarriedFeeling);
  // Must equal 99 exactly. A divorced partner stays at 100 and is no longer the spouse, so the row
  // gets the plain look.
  const bool ready = partner_.curGoodFeeling == Appointment_Person::kReadyToPropose;
  SetLook(ThePlayer().fere == &partner_ ? "spouse" : ready ? "ready" : "");
}

void AppointmentController::SetPersonItem() {
  if (std::exchange(Tag_FirstTime, false)) {
    SetPersonItemOnFirstTime_New();
  } else {
    ResetDefaultFere_New();
  }
  DealTwo();
}

void AppointmentController::SetPersonItemOnFirstTime_New() {
  for (const auto& entry : Registry().Appointment_Persons_Datas) {
    Appointment_Person& partner = *entry.second;
    partner.objBtn =
        &tfPersonContent.Add(partner, Click([this, &partner] { dialog.BtnShowAssociationFrame(partner); }));
    // Taken once, before play has changed tag_Show, so partners met later never join those who may
    // be dealt.
    if (partner.tag_Show) listDefault.push_back(&partner);
    if (IsLocked(partner)) std::erase(LotteryPool(), &partner);
  }
}

void AppointmentController::ResetDefaultFere_New() {
  for (Appointment_Person* partner : listDefault) partner->objBtn->Hide();
  // The cast gives null for other kinds, which therefore stay in the pool.
  std::erase_if(LotteryPool(), [](auto* entry) { return dynamic_cast<Appointment_Ps_NullRollFere*>(entry); });
  // The exchange empties the list of dealt partners as it hands them back, leaving it ready for
  // the new deal.
  ReturnToPool(std::exchange(listDefaultIsShow, {}));
  ReturnToPool(Registry().Appointment_FamilyInfluencePersons_Datas);
  ReturnToPool(Registry().Appointment_OnHookPersons_Datas);
}

void AppointmentController::DealTwo() {
  // Draws from a copy, so listDefault stays whole for the next life.
  std::vector<Appointment_Person*> deck = listDefault;
  for (int dealt = 0; dealt < kPartnersDealt && !deck.empty(); ++dealt) Deal(*TakeAtRandom(deck));
}

void AppointmentController::Deal(Appointment_Person& partner) {
  partner.objBtn->Show();
  std::erase(LotteryPool(), &partner);
  // Remembered so that the next life can return this partner to the pool.
  listDefaultIsShow.push_back(&partner);
}

void AppointmentController::ShowNewcomer(Appointment_Person& partner) {
  // No mark is needed while the player is already looking at the page.
  objAppointmentRedPoint.SetActive(!live());
  tfPersonContent.MoveToFront(*partner.objBtn);
  partner.objBtn->Show();
}

void AppointmentController::ResetData() {
  // Divorce comes first: it ends the yearly effects and clears the spouse, so the rows redrawn by
  // the resets no longer show one.
  if (ThePlayer().fere) ThePlayer().fere->Divorce();
  for (const auto& [id, partner] : Registry().Appointment_Persons_Datas) partner->ResetData();
  objAppointmentRedPoint.Hide();
}

bool AppointmentController::IfUsedThreeLineIdol() const { return Spouse<Appointment_Ps_ThreeLineIdol>() != nullptr; }

}  // namespace qianfan
