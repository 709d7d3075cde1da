/*
 * Fills the rows that show the people of a match. ParticipantRow::Fill writes the columns both
 * kinds share; RivalRow can be set repeatedly and adds retirement and a money animation, while
 * QualifyingSettlementPerson is filled once and adds a rank picture and the player's point change.
 */
#include "online/match/participant_row.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "online/ranked/grade_badge.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {

void ParticipantRow::Fill(const QualifyingMsgPerson& person) {
  SetSelected(person.tag_isPlayer);
  txRank.SetText(ToText(person.rankNum));
  txName.SetText(person.name);
  txProvince.SetText(person.province);
  txAsset.SetText(N0(person.asset));
}

RivalRow::RivalRow(Node* parent) : ParticipantRow(parent) {
  Hide();
  ani.Define("MoneyChange", 0.3f);
}

void RivalRow::Set(const QualifyingMsgPerson& person) {
  Fill(person);
  // The player's own row never reads as retired here; it keeps showing the retirement age.
  const bool retired = !person.tag_isPlayer && person.CheckRetire();
  txRetiredAge.SetText(retired ? Tr("tx_ui_rankedRetired") : Tr("tx_ui_rankedRetiresAt", person.retiredAge));
  if (person.assetChanged && live()) ani.Play("MoneyChange");
}

QualifyingSettlementPerson::QualifyingSettlementPerson(Node* parent, const QualifyingMsgPerson& person, int pointChange)
    : ParticipantRow(parent) {
  constexpr int kRanAway = 9;
  constexpr Color kOwnRow{199, 99, 99};
  Fill(person);
  // Overwrites the rank number that Fill has just written, so it must come after it.
  if (person.rankNum == kRanAway) txRank.SetText(Tr("tx_code_unlockQualifyingRunAway"));
  if (const auto* rankData = Registry().dicQualifyingRankingData.Find(person.rankNum)) {
    imgRank.SetSprite(RankedPicture(rankData->iconName));
  }
  // What follows is for the player's row alone; pointChange is ignored for the others.
  if (!person.tag_isPlayer) return;
  for (ui::Text* text : {&txRank, &txName, &txProvince, &txAsset}) text->SetColor(kOwnRow);
  ShowPointChange(pointChange);
}

void QualifyingSettlementPerson::ShowPointChange(int change) {
  const bool up = change > 0;
  // Only a gain needs its sign added, as a negative number brings its own: 12 becomes "+12" and -8
  // stays "-8".
  const std::string sign = up ? "+" : change == 0 ? "-" : "";
  txIntegral.SetRichText(
      Colored(Tr("tx_code_QualifyingIntegral") + sign + ToText(change), up ? "FCF2A0FF" : "FFFFFFFF"));
  txIntegral.SetLook(up ? "rise" : "fall");
  txIntegral.Show();
}

}  // namespace qianfan
