/*
 * Runs the reunion popup from the draw of a kind to the reward. Opening it draws a kind by weight,
 * ranks the player, picks a backdrop and hands the rank to the runner, whose race ends by calling
 * back into ShowRankMsg. The race does not change the rank. Init has to come first, since the draw
 * needs the summed weights and the ranking needs its parameters.
 */
#include "family/reunion/classmates_reunion_controller.h"

#include <array>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "family/reunion/arena.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr std::array kVenues{"Reunion/classroom",     "Reunion/banquet_hall", "Reunion/sports_ground",
                             "Reunion/lakeside_park", "Reunion/night_market", "Reunion/beach"};

// The title and reward for a number of circles reached. The table has one entry more than there
// are circle ranks, because a runner may reach none.
struct Standing {
  const char* titleKey;
  int reputation;
};

// By the circles reached.
constexpr std::array<Standing, kCircleRanks.size() + 1> kStandings{{{"tx_code_resultClass_01", 0},
                                                                    {"tx_code_resultClass_02", 0},
                                                                    {"tx_code_resultClass_03", 0},
                                                                    {"tx_code_resultClass_04", 0},
                                                                    {"tx_code_resultClass_05", 5},
                                                                    {"tx_code_resultClass_06", 20},
                                                                    {"tx_code_resultClass_07", 100}}};

std::string Verdict(int rank, const std::string& subject, const Standing& standing) {
  const std::string title = Tr(standing.titleKey);
  if (rank == 1) return Tr("tx_code_resultClass_Tip_01", subject, title, standing.reputation);
  if (standing.reputation == 0) return Tr("tx_code_resultClass_Tip_02", subject, title);
  return Tr("tx_code_resultClass_Tip_03", subject, title) + ToText(standing.reputation);
}

}  // namespace

void ClassmatesReunionController::Init() {
  SetRate();
  ranking_.SetParam();
}

// Weights of 10, 20 and 30 give rates of 0, 10 and 30 and a sum of 60, so a draw of 15 lands on
// the second kind. The sums are written into the registry's own records, so loading that table
// again calls for another SetRate.
void ClassmatesReunionController::SetRate() {
  allWeight = 0;
  for (ClassmatesReunionTypeData& kind : Registry().ClassmatesReunion_TypeRate_Data) {
    kind.rate = allWeight;
    allWeight += kind.weight;
  }
}

bool ClassmatesReunionController::IsDue() const {
  return allWeight > 0 && Registry().year != kStartingAge && Registry().year % 10 == 0;
}

void ClassmatesReunionController::OnActivate() {
  RollType();
  SetRanking();
  RollBg();
  OpenShow();
}

void ClassmatesReunionController::RollType() {
  curType = LastReached(Registry().ClassmatesReunion_TypeRate_Data, RandomInt(0, allWeight),
                        &ClassmatesReunionTypeData::rate);
}

// A kind that compares nothing repeats the last reunion's rank.
void ClassmatesReunionController::SetRanking() {
  // If the very first reunion compares nothing, the rank is still -1 and becomes 100, which is
  // outside every circle.
  curRanking = ranking_.Rank(curType->sort).value_or(curRanking < 1 ? kClassmates : curRanking);
}

void ClassmatesReunionController::RollBg() {
  // The draw leaves out its upper bound, so 1 to 6 less 1 is an index from 0 to 5.
  imgRunBg.SetSprite(kVenues[RandomInt(1, kVenues.size() + 1) - 1]);
  imgRunBg.SetSize({arena::kSide, arena::kSide});
}

void ClassmatesReunionController::OpenShow() {
  // ShowRankMsg enables it again after paying the reward.
  close_Btn.SetInteractable(false);
  txMidContent.Hide();
  txContentCompare.SetText(Tr("tx_code_TitleClass", curType->name));
  txContentResult.SetText(Tr("tx_code_NoClass"));
  if (curRanking == 1) {
    ThePlayer().addPlayerRecord(Tr("tx_code_ClassFirstRecord", Registry().year, curType->name, curRanking));
  }
  m_ClassmatesReunionPointRun.Open(curRanking);
  Sound().PlayClassmateReunionBgm();
}

// The number of shrinks so far serves as the circle's index, so the runner opens the circle before
// asking for this.
std::string ClassmatesReunionController::GetContourLineValue() const {
  return ranking_.ContourLine(curType->sort, m_ClassmatesReunionTriggerEvent.curDescaleTime);
}

void ClassmatesReunionController::ShowRankMsg() {
  Sound().StopClassmateReunionBgm();
  txContentResult.SetText(Tr("tx_code_resultNoClass", curRanking));
  if (curRanking == 1) {
    Sound().PlayClassmateReunionGetFirst();
    ++ThePlayer().reunionGetFirstCount;
  }
  // Rank 20 reaches 4 circles and gets the fifth entry, worth 5; rank 26 reaches 3 and gains
  // nothing.
  const Standing& standing = kStandings[CirclesReached(curRanking)];
  if (standing.reputation > 0) ThePlayer().ChangeReputation(standing.reputation);
  txMidContent.SetRichText(Verdict(curRanking, ReunionRanking::Subject(curType->sort), standing));
  txMidContent.Show();
  close_Btn.SetInteractable(true);
}

void ClassmatesReunionController::OnClickClose() {
  Popup::OnClickClose();
  Hints().ShowHintText();
}

}  // namespace qianfan
