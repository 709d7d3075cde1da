/*
 * Runs a ranked match from the draw of the rivals to the last retirement. Init fills listPerson
 * and starts MatchRival, which reveals the rows one after another. Each later turn goes through
 * QualifyingNextYear or, once the player has retired, CheckAllRetireAge. These refresh the
 * fortunes, sort the list through Rank and write it to the panel through ShowRows, which pairs
 * list and rows by index.
 */
#include "online/match/qualifying_msg_controller.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "online/match/ranked_frame.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {
namespace {

constexpr int kParticipants = 8;

}  // namespace

void QualifyingMsgController::Init() {
  btnNextYear.Hide();
  btnOk.Hide();
  objLoading.Show();
  tag_allowNextYearForRetire = false;
  tag_keepAge = false;
  QualifyingAge = Registry().year;

  listPerson.clear();
  // The player goes in last, after the seven rivals. The stable sort in Rank therefore puts the
  // player behind any rival with the same starting fortune.
  for (int rival = 1; rival < kParticipants; ++rival) listPerson.push_back(QualifyingMsgPerson::DrawRival());
  listPerson.push_back(QualifyingMsgPerson::OfPlayer());
  while (rows.size() < listPerson.size()) rows.Add();
  OrderAndShow();
  StartTask(MatchRival());
}

// With eight rows the reveal takes between 2.1 and 3.7 seconds: 1.3 at first, then 0.1 to 0.3 for
// each row.
Task QualifyingMsgController::MatchRival() {
  Sound().PlayQualifyingLvLoading(true);
  co_await Wait(1.3f);
  for (RivalRow* row : rows) {
    row->Show();
    co_await Wait(RandomReal(0.1f, 0.3f));
  }
  EndMatching();
  Sound().PlayEventGoodSound();
}

// Also when the player closes the panel before everyone has turned up.
void QualifyingMsgController::EndMatching() {
  // The loading sign doubles as the flag that matching is still under way, so a second call does
  // nothing.
  if (!objLoading.active()) return;
  Sound().PlayQualifyingLvLoading(false);
  for (RivalRow* row : rows) row->Show();
  objLoading.Hide();
  btnOk.Show();
}

void QualifyingMsgController::QualifyingNextYear() {
  // The exchange uses the flag up, so it holds back one year only. The new order is still shown,
  // with the player's fortune read afresh.
  if (!std::exchange(tag_keepAge, false)) {
    ++QualifyingAge;
    for (QualifyingMsgPerson& person : listPerson) person.UpdateAsset();
  }
  OrderAndShow();
}

bool QualifyingMsgController::CheckAllRetireAge() {
  GetPlayerPerson().UpdateAsset();
  ShowRows();
  if (std::ranges::all_of(listPerson, &QualifyingMsgPerson::CheckRetire)) {
    Hide();
    return true;
  }
  // The first call only opens the panel with the button for the next year. Later calls find the
  // flag set and let the rivals live a year.
  if (std::exchange(tag_allowNextYearForRetire, true)) {
    QualifyingNextYear();
  } else {
    ShowMsg();
    btnNextYear.Show();
    btnOk.Hide();
  }
  return false;
}

void QualifyingMsgController::PlayOn() { Registry().m_UIController->OnClickNextYear(); }

QualifyingMsgPerson& QualifyingMsgController::GetPlayerPerson() {
  return *std::ranges::find_if(listPerson, &QualifyingMsgPerson::tag_isPlayer);
}

void QualifyingMsgController::OrderAndShow() {
  GetPlayerPerson().UpdateAsset();
  Rank(std::ssize(listPerson));
  ShowRows();
}

void QualifyingMsgController::OrderAndShowNoFullGame() {
  GetPlayerPerson().UpdateAsset();
  // The player moves to the back and the rivals keep their order, so that Rank can sort all but
  // the last entry.
  std::ranges::stable_partition(listPerson, std::logical_not{}, &QualifyingMsgPerson::tag_isPlayer);
  Rank(std::ssize(listPerson) - 1);
  listPerson.back().rankNum = static_cast<int>(Registry().dicQualifyingRankingData.size());
  ShowRows();
}

// Of equal fortunes, the one that was ahead stays ahead.
void QualifyingMsgController::Rank(std::ptrdiff_t count) {
  std::ranges::stable_sort(listPerson.begin(), listPerson.begin() + count, std::greater{}, &QualifyingMsgPerson::asset);
  for (int place = 0; place < count; ++place) listPerson[place].rankNum = place + 1;
}

void QualifyingMsgController::ShowRows() {
  for (std::size_t i = 0; i < listPerson.size(); ++i) {
    rows[i].Set(listPerson[i]);
    // The mark is cleared once the row has taken it, so that a change is passed on once.
    listPerson[i].assetChanged = false;
  }
  const int place = GetPlayerPerson().rankNum;
  txAge.SetText(Tr("tx_ui_rankedAge", QualifyingAge));
  txTip.SetText(place >= 1 && place <= kParticipants ? Tr("tx_code_QualifyingCurRanking" + ToText(place)) : "");
  Ranked().frame.btnRivals.SetLabel(ToText(place));
}

void QualifyingMsgController::ShowMsg() {
  Show();
  Sound().PlayOnClickButtonSound();
}

// A ranked life opens with this panel, and its first messages have waited behind it.
void QualifyingMsgController::HideMsg() {
  Sound().PlayOnClickButtonSound();
  Hide();
  if (Registry().isGameStart) Hints().ShowHintText();
}

void QualifyingMsgController::HidePerson() {
  for (RivalRow* row : rows) row->Hide();
}

}  // namespace qianfan
