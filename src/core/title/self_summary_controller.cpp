/*
 * Fills the summary popup from the profile whenever it opens: the name, the lines of totals and
 * the ranked badge. The text is emptied first, so lines do not pile up from one opening to the
 * next.
 */
#include "core/title/self_summary_controller.h"

#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {

// Kept apart from OnActivate so that the title menu can refresh the name after a rename.
void SelfSummaryController::ReshowName() { txName.SetText(Profile().name); }

void SelfSummaryController::OnActivate() {
  const LocalSelfJsonData& profile = Profile();
  ReshowName();
  tx.SetRichText("");
  TextAddContent(Tr("tx_code_totalNumber_summ") + N0(profile.allRound));
  TextAddContent(Tr("tx_code_MaxMoney_summ") + N0(profile.historicHighMoney));
  TextAddContent(Tr("tx_code_AvgMoney_summ") + N0(profile.retireMoneyAvg));
  TextAddContent(Tr("tx_code_MCount_summNew", profile.millionaireTime));
  TextAddContent(Tr("tx_code_BCount_summNew", profile.multimillionaireTime));
  TextAddContent(Tr("tx_code_ECount_summNew", profile.oneHundredMillion));
  // The unlock flag alone is not enough: the next line dereferences curLv, so there must be a
  // grade too.
  qualiyingLvBg.SetActive(profile.tag_unlockQualifying && Ranked().curLv);
  if (qualiyingLvBg.active()) qualiyingLvBg.Set(*Ranked().curLv);
}

}  // namespace qianfan
