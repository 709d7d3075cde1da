/*
 * Runs the spouse page: SetMsg fills it, MakeClose spends the year's tries for a child, and a
 * confirmed question leads to Divorce. tag_pregnancy ties these together: while it is set, the
 * button keeps its pregnancy label and divorce is refused.
 */
#include "family/partners/knapsack_show_fere.h"

#include <algorithm>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "family/children/child_controller.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// The child limit outranks even tag_mustpregnant. Otherwise the chance falls by half a percentage
// point a year: 0.28 in year 20, and the floor of 0.02 from year 72.
bool CheckMakeCloseSuccess() {
  if (ThePlayer().m_ChildController->AtChildLimit()) return false;
  if (ThePlayer().tag_mustpregnant) return true;
  return RandomReal(0, 1) < std::max(0.38f - 0.005f * static_cast<float>(Registry().year), 0.02f);
}

}  // namespace

void KnapsackShowFere::SetMsg() {
  const Appointment_Person* spouse = ThePlayer().fere;
  txNoOne.SetActive(!spouse);
  objFere.SetActive(spouse != nullptr);
  if (!spouse) return;
  const std::string& perk = spouse->afterMarriagePropertyWords;
  imgTouxiang.SetSprite(spouse->spHead);
  txFereName.SetText(spouse->name);
  txFereWords.SetText(spouse->afterMarriageWords);
  // Cuts the perk at its first bracket; with no bracket, find gives npos and the whole text stays.
  txFereProperty.SetText(perk.substr(0, perk.find('(')));
  if (!tag_pregnancy) ShowTries();
}

// Leaves tag_pregnancy as it is; ResetData clears it first.
void KnapsackShowFere::UpdateData() {
  makeCloseNum = kTriesAYear;
  btn_makeClose.SetInteractable(true);
  ShowTries();
}

void KnapsackShowFere::ResetData() {
  tag_pregnancy = false;
  UpdateData();
}

void KnapsackShowFere::ShowTries() { btn_makeClose.SetLabel(Tr("tx_code_makeClose", makeCloseNum)); }

void KnapsackShowFere::MakeClose() {
  if (makeCloseNum <= 0) {
    Sound().PlayEventBadSound();
    return Tell(Tr("tx_code_makeCloseLimit"), "info");
  }
  if (CheckMakeCloseSuccess()) return Conceive();
  Sound().PlayOnClickButtonFailedSound();
  // Only a failed try is used up, and one made at the child limit counts as failed.
  --makeCloseNum;
  ShowTries();
  Tell(ThePlayer().m_ChildController->AtChildLimit() ? Tr("tx_code_childNumlimit") : Tr("tx_code_nothingHappen"),
       "info");
}

void KnapsackShowFere::Conceive() {
  Sound().PlayAchievemtnShowSound();
  tag_pregnancy = true;
  btn_makeClose.SetInteractable(false);
  btn_makeClose.SetLabel(Tr("tx_code_inPregancy"));
  if (!ThePlayer().tag_mustpregnant) return Tell(Tr("tx_code_makeCloseSuccess"), "good");
  Hints().ShowOtherInformEventHint("", true, true, false, HintType_Other::TreasureSkill);
  Hints().ShowHintText();
}

void KnapsackShowFere::Tell(std::string text, const char* look) {
  objHint.SetLook(look);
  objHint.ShowText(std::move(text));
}

void KnapsackShowFere::ShowSelectTable() {
  // Checked before the question is asked, as Divorce itself does not look at tag_pregnancy.
  if (tag_pregnancy) return Tell(Tr("tx_code_pregancyDontDivorce"), "info");
  objSelectTable.Ask(Tr("tx_ui_leaveFere"), [this] { Divorce(); });
}

// The former spouse may be proposed to again, should the two meet once more.
void KnapsackShowFere::Divorce() {
  Appointment_Person* spouse = ThePlayer().fere;
  if (!spouse) return;
  ThePlayer().addPlayerRecord(Tr("tx_code_BreakUpRecord", Registry().year, spouse->name));
  spouse->curGoodFeeling = Appointment_Person::kReadyToPropose;
  spouse->Divorce();
}

}  // namespace qianfan
