/*
 * Fills one crew place by a paid draw. Luck is rolled first and matched against the thresholds of
 * the director or actor row, which gives a quality from 0 to 4. The quality picks a band of ids,
 * and DrawFreePerson takes somebody unused from that band of the film's pool. Hire then swaps the
 * person in, charges the price and raises the next one. The pool's ifUsed flag and the current_
 * pointer have to change together, since they decide who may be drawn again.
 */
#include "company/film/bbc_filmer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "company/film/bbc_filming_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "family/partners/appointment_controller.h"

namespace qianfan {
namespace {

constexpr int kIdolSpouseLuck = 5;

// What differs between the draws of directors and of actors.
struct Casting {
  int luckRow;
  Money FilmingConfigData::*basePrice;
  TipType tooPoor;
  // How many there are of each quality, the best first. Their ids run from 1001, from 2001 and so on.
  std::array<int, 5> headcount;
};
constexpr Casting kDirectorCasting{
    1001, &FilmingConfigData::randomDirectorCost, TipType::NotEnoughMoneyToRandomDirector, {19, 20, 11, 10, 10}};
constexpr Casting kActorCasting{
    1002, &FilmingConfigData::randomActorCost, TipType::NotEnoughMoney, {34, 33, 33, 10, 9}};

const Casting& CastingOf(FilmerType type) { return type == FilmerType::Director ? kDirectorCasting : kActorCasting; }

// 0 for the best quality. Luck that is too poor even for the worst gives nothing.
std::optional<int> QualityFor(int luck, const Casting& casting) {
  const auto& rows = Registry().filmTables->m_LuckyNumDataDic;
  if (!rows.contains(casting.luckRow)) {
    LogError(Format("there are no luck thresholds {0}", casting.luckRow));
    return std::nullopt;
  }
  const LuckNumData& row = rows.at(casting.luckRow);
  // The first threshold met wins, so the row has to run from high to low. With thresholds 90, 70,
  // 50, 30 and 10, a luck of 75 fails the first, meets the second and gives 1.
  for (int quality = 0; const int least : {row.origin, row.purple, row.blue, row.green, row.white}) {
    if (luck >= least) return quality;
    ++quality;
  }
  return std::nullopt;
}

// Somebody with an id in [min, max) who is not on the film yet.
FilmerData* DrawFreePerson(CrewPool& pool, int min, int max) {
  // Has to come before the loop below, which ends only by finding a free person. A range with no
  // entries counts as used up too.
  if (std::all_of(pool.lower_bound(min), pool.lower_bound(max),
                  [](const auto& entry) { return entry.second.ifUsed; })) {
    LogError(Format("nobody is left to draw from id {0} on", min));
    return nullptr;
  }
  while (true) {
    // The ids may have gaps or be taken, so it draws again until it hits a free entry.
    const auto drawn = pool.find(RandomInt(min, max));
    if (drawn != pool.end() && !drawn->second.ifUsed) return &drawn->second;
  }
}

}  // namespace

Color QualityColor(std::string_view quality) {
  if (quality == "橙") return {244, 101, 0};
  if (quality == "紫") return {116, 49, 141};
  if (quality == "蓝") return {52, 112, 181};
  if (quality == "绿") return {50, 147, 78};
  if (quality == "白") return {54, 46, 43};
  return {0, 0, 0, 0};
}

void ShowFilmer(ui::Text& label, const FilmerData& person) {
  label.SetText(person.name);
  label.SetColor(QualityColor(person.quality));
}

BBC_Filmer::BBC_Filmer(Node* parent, std::string name, FilmerType type, BBC_FilmingOperating& panel, CrewPool& pool)
    : Node(parent, std::move(name)), operating(panel), type_(type), pool_(pool) {}

Money BBC_Filmer::CalcRandomCost() const {
  // The base price times two to the power of the hires so far: after three hires the next costs
  // eight times the base. Letting somebody go does not bring it down.
  return SatMul(FilmConfig().*CastingOf(type_).basePrice, TruncToLong(std::ldexp(1.0f, randomTimes)));
}

bool BBC_Filmer::CanPayDraw() const { return ThePlayer().money >= CalcRandomCost(); }

// The sum may pass 100. A roll of 60 with 10 from the investment, 3 from renown and 5 from the
// idol gives 78.
int BBC_Filmer::RollLuck(int leastRoll) const {
  const int renown = TruncToInt(FilmConfig().renownNum * static_cast<float>(ThePlayer().reputation));
  const int idolsHelp = Registry().m_AppointmentController->IfUsedThreeLineIdol() ? kIdolSpouseLuck : 0;
  return RandomInt(leastRoll, 101) + operating.investData.luckyNum + renown + idolsHelp;
}

bool BBC_Filmer::Draw(int luck) {
  const Casting& casting = CastingOf(type_);
  // Settled before the cash is looked at, so poor luck ends the draw without a tip and without
  // payment.
  const std::optional<int> quality = QualityFor(luck, casting);
  if (!quality) return false;
  if (!CanPayDraw()) {
    operating.tipObj.Refuse(casting.tooPoor);
    return false;
  }
  // Quality 2 of the directors starts at 3001 and has 11 people, so the range is 3001 up to but
  // not including 3012.
  const int firstId = 1001 + 1000 * *quality;
  FilmerData* const person = DrawFreePerson(pool_, firstId, firstId + casting.headcount[*quality]);
  if (person) Hire(*person);
  return person != nullptr;
}

void BBC_Filmer::Hire(FilmerData& person) {
  // The old person goes first, because reset would otherwise free the newcomer. They were still
  // marked as used during the draw, so a draw cannot return the person it replaces.
  reset();
  current_ = &person;
  person.ifUsed = true;
  ShowFilmer(tx_Name, person);
  // Paid before the count goes up, so the charge is the price that CanPayDraw checked.
  ThePlayer().Pay(CalcRandomCost());
  Sound().PlayCostMoneySound();
  ++randomTimes;
}

void BBC_Filmer::reset() {
  if (current_) std::exchange(current_, nullptr)->ifUsed = false;
  tx_Name.SetText("");
}

}  // namespace qianfan
