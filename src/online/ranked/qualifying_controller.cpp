#include "online/ranked/qualifying_controller.h"

#include <algorithm>

#include "core/hints/main_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

void RelateSmallLv() {
  QualifyingSmallLevel* below = nullptr;
  for (QualifyingSmallLevel* grade : Registry().listSmallLevel) {
    grade->formerLv = below;
    if (below) below->nextLv = grade;
    below = grade;
  }
}

void RelateIncomeRates() {
  const auto& rates = Registry().dicQualifyingRivalIncomeRateData;
  for (auto& [id, character] : Registry().dicRivalCharacter) {
    character.rushIncomeData = rates.Find(character.rushIncomeID);
    character.keepIncomeData = rates.Find(character.keepIncomeID);
    if (!character.rushIncomeData || !character.keepIncomeData) LogError(Format("rival {0} has no income rates", id));
  }
}

// One that the table lacks counts as the lowest, until the points put it right.
const QualifyingSmallLevel* SavedGrade() {
  const CurQualifyingMsg& saved = Profile().m_CurQualifyingMsg;
  const QualifyingBigLevel* const tier = Registry().dicQualifyingBigLevel.Find(saved.bigLv);
  const QualifyingSmallLevel* const grade = tier ? tier->GetSamllLv(saved.smallLv) : nullptr;
  return grade ? grade : Registry().listSmallLevel.front();
}

}  // namespace

QualifyingController::QualifyingController(Node* parent)
    : Component(parent, "QualifyingController"), targetSeason(TheHost().settings.Int("targetSeason")) {}

void QualifyingController::Init() {
  if (Registry().listSmallLevel.empty()) return LogError("there are no ranked grades");
  CheckUnlockQualifying();
  RelateSmallLv();
  curIntegral = Profile().m_CurQualifyingMsg.curIntegral;
  curLv = SavedGrade();
  UpdateLocalQualifyingMsg();
  RelateIncomeRates();
}

void QualifyingController::CheckUnlockQualifying() {
  if (Profile().tag_unlockQualifying) return;
  if (Registry().familyLevel >= unlockQualifyingLv) {
    MenuHints().TellGood(Tr("tx_code_unlockQualifying"));
    Profile().tag_unlockQualifying = true;
  }
  SaveProfile();
}

bool QualifyingController::UpdateLocalQualifyingMsg() {
  const QualifyingSmallLevel* const nextUp = curLv->nextLv;
  const auto* reached = LastReached(Registry().listSmallLevel, curIntegral, &QualifyingSmallLevel::selfLevelPoint);
  if (reached) curLv = *reached;
  curIntegral = std::max(curIntegral, 0);
  Profile().m_CurQualifyingMsg = {curLv->tier(), curLv->smallLevel, curIntegral};
  SaveProfile();
  return curLv == nextUp;
}

}  // namespace qianfan
