/*
 * Fills the ranked lobby from the profile and the controller each time the page is activated, and
 * hands over to the start controller for a match.
 */
#include "online/ranked/ranked_tab.h"

#include "core/registry/game_data_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {

void RankedTab::ShowExplanation() {
  explanation.ShowText(WithAsciiCommas(LanguagePackage::instance->QualifyingExplain));
}

// The season comes from the profile, so the lobby shows the one the player is in. The controller's
// curLv must be set before this runs.
void RankedTab::UpdateGradeMsg() {
  const QualifyingController& ranked = Ranked();
  imgSeasonLogo.SetSprite(QualifyingController::GetSeasonLogo(Profile().curSeason));
  txSeason.SetText(Tr("tx_ui_rankedSeason", Profile().curSeason));
  grade.Set(*ranked.curLv);
  points.Set(*ranked.curLv, static_cast<float>(ranked.PointsInGrade()));
}

void RankedTab::StartMatch() {
  Hide();
  Registry().m_GameStrartController->StartQualifying();
}

}  // namespace qianfan
