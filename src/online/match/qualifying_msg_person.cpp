/*
 * Creates the participants of a match and carries their fortunes from year to year. DrawRival
 * takes a name and province from the tables, and ImportCoefficient sets the chances, retirement
 * age and starting money by the player's grade. After that, UpdateAsset grows a rival through
 * Grow, while for the player it only copies the current figures.
 */
#include "online/match/qualifying_msg_person.h"

#include <algorithm>
#include <vector>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/location_by_ip.h"

namespace qianfan {
namespace {

std::string DrawName(const std::vector<std::string>& names) {
  return names.empty() ? "" : names[RandomIndex(names.size())];
}

int DrawPercent() { return RandomInt(1, 100); }

// Rivals are born into the same kind of home as the player.
Money StartingMoneyIn(Qualifying_BigLevel tier) {
  // The comparisons rely on the tiers being declared from lowest to highest. A higher tier starts
  // with less.
  if (tier == Qualifying_BigLevel::None) return 0;
  if (tier <= Qualifying_BigLevel::Baiyin) return 100'000;
  return tier <= Qualifying_BigLevel::Bojin ? 10'000 : 5'000;
}

double DrawIncomeRate(const QualifyingRivalIncomeRate& rates) {
  const auto draw = static_cast<float>(DrawPercent());
  // Each band's rate is an upper limit that the draw must stay below, and the first such band
  // wins. With limits of 30 and 101, a draw of 29 takes the first band and 30 the second.
  const auto band = std::ranges::find_if(rates.bands, [draw](const auto& candidate) { return candidate.rate > draw; });
  if (band != rates.bands.end()) return RandomReal(band->incomeRateMin, band->incomeRateMax);
  LogError("概率超出界限，请查数据表QualifyingRivalIncomeRate_data的区间概率是否把100覆盖完全，问题ID" +
           ToText(rates.ID));
  return RandomReal(0, 0);
}

// "浙江省" and "广西壮族自治区" become "浙江" and "广西".
std::string ShortProvince(const std::string& located) {
  if (located.empty()) return Tr("tx_code_QualifyingUnknowProvince");
  // The first suffix found decides, and the first part that is not empty is kept. A name made of
  // nothing but the suffix is returned whole.
  for (const std::string& suffix : {Tr("tx_code_QualifyingShi"), Tr("tx_code_QualifyingSheng")}) {
    if (!Contains(located, suffix)) continue;
    const std::vector<std::string_view> parts = Split(located, suffix);
    const auto first = std::ranges::find(parts, false, &std::string_view::empty);
    return first == parts.end() ? located : std::string(*first);
  }
  return Contains(located, Tr("tx_code_QualifyingQu")) ? FirstCharacters(located, 2) : located;
}

}  // namespace

QualifyingMsgPerson QualifyingMsgPerson::DrawRival() {
  const GameDataController& registry = Registry();
  QualifyingMsgPerson rival;
  rival.name = DrawName(registry.QualifyingPersonLastName_Data);
  rival.name += DrawName(registry.QualifyingPersonFirstName_Data);
  rival.province = DrawName(registry.QualifyingProvinceName_Data);
  // Until ImportCoefficient sets a later age, the rival counts as retired. One whose grade has no
  // character stays so, and thus never reaches Grow, which needs the character.
  rival.curAge = rival.retiredAge = registry.year;
  rival.ImportCoefficient();
  return rival;
}

void QualifyingMsgPerson::ImportCoefficient() {
  character = Registry().dicRivalCharacter.Find(Ranked().curLv->ID);
  if (!character) return LogError(Format("the grade {0} has no rivals", Ranked().curLv->ID));
  rushValue = RandomReal(character->rushMin, character->rushMax);
  exRushValue = RandomReal(character->exRushMin, character->exRushMax);
  retiredAge = RandomInt(character->retiredMin, character->retiredMax + 1);
  const int shares = RandomInt(character->initMoneyMin, character->initMoneyMax + 1);
  // A base of 10,000 with 3 shares of 2,000 gives 16,000. The saturating arithmetic stops at the
  // limit of the type where plain arithmetic would overflow.
  asset = SatAdd(StartingMoneyIn(Profile().m_CurQualifyingMsg.bigLv), SatMul(shares, character->initMoneyCoefficient));
}

QualifyingMsgPerson QualifyingMsgPerson::OfPlayer() {
  QualifyingMsgPerson player;
  player.tag_isPlayer = true;
  player.name = Profile().name;
  player.province = ShortProvince(LocationByIP::instance->currentLocation);
  player.UpdateAsset();
  return player;
}

// For a rival every call uses up a year, so it must be called once a year. For the player it can
// be repeated freely. The change mark adds up over calls until the row is shown.
void QualifyingMsgPerson::UpdateAsset() {
  const Money before = asset;
  if (tag_isPlayer) {
    asset = ThePlayer().GetTotalMoney();
    retiredAge = ThePlayer().year_Max;
  } else if (++curAge <= retiredAge) {
    Grow();
  }
  assetChanged |= asset != before;
}

void QualifyingMsgPerson::Grow() {
  // The flag lets the extra chance be added once. The fortune is tested before it grows, so a
  // rival who passes the mark this year gains the extra chance from the next.
  if (!tag_addExRushValue && asset >= Registry().AddExRushValueStandard) {
    tag_addExRushValue = true;
    rushValue += exRushValue;
  }
  const bool rush = rushValue > static_cast<float>(DrawPercent());
  const QualifyingRivalIncomeRate* const rates = rush ? character->rushIncomeData : character->keepIncomeData;
  if (!rates) return;
  const double incomeRate = DrawIncomeRate(*rates);
  // A rate of 0.25 turns 1,000 into 1,250.
  asset = RoundToLong((1 + incomeRate) * static_cast<double>(asset));
}

}  // namespace qianfan
