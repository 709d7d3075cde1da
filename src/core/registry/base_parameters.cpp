/*
 * Turns the text cells of the base table into typed parameters. InitBaseData names the fields in
 * key order, CopyParameters walks the keys alongside them, and the ParseInto overload for each
 * field's type does the conversion. Base_Datas must be filled before InitBaseData runs.
 */
#include "core/registry/base_parameters.h"

#include <optional>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

// Leaves the field untouched when parsing failed. The result tells whether there was a value, so a
// parsed 0 counts as success.
template <class T>
bool Assign(T& field, std::optional<T> value) {
  if (value) field = *value;
  return value.has_value();
}
bool ParseInto(int& field, std::string_view cell) { return Assign(field, ParseInt(cell)); }
bool ParseInto(std::int64_t& field, std::string_view cell) { return Assign(field, ParseLong(cell)); }
bool ParseInto(float& field, std::string_view cell) { return Assign(field, ParseFloat(cell)); }
bool ParseInto(double& field, std::string_view cell) { return Assign(field, ParseDouble(cell)); }

// Copies the cells of consecutive keys into the fields, and stops at the first that is missing or unreadable.
template <class... Fields>
void CopyParameters(const OrderedMap<int, std::string>& cells, int key, Fields&... fields) {
  // Returning false ends the && fold below, so later fields keep their earlier values. If cell
  // 1005 is unreadable, 1001 to 1004 are already copied, while appointN and all after it stay as
  // they were.
  const auto copy = [&](auto& field) {
    const std::string* cell = cells.Find(key);
    if (!cell || !ParseInto(field, *cell)) {
      LogError(Format("err:base parameter {0} is missing or unreadable", key));
      return false;
    }
    ++key;
    return true;
  };
  (copy(fields) && ...);
}

}  // namespace

void BaseParameters::InitBaseData() {
  // The position in this list decides the key: gamblingN gets 1001, appointN 1005 and the last
  // field 1034. A field inserted or moved here shifts the key of each one behind it.
  CopyParameters(Base_Datas, 1001, gamblingN, gamblingP, gamblingRate, gamblingWinP, appointN, appointP,
                 rewardForWatchMovie, sealShopItemAddReputation, hasIndustryAddReputation, scienceTreeReputation,
                 classmatesReunionReward, classmatesParamForTotalMoney_A, classmatesParamForTotalMoney_B,
                 classmatesParamForTotalMoney_C, classmatesParamForTotalMoney_D, classmatesParamForTotalMoney_E,
                 classmatesParamForReputation_A, classmatesParamForReputation_B, classmatesParamForReputation_C,
                 classmatesParamForReputation_D, classmatesParamForReputation_E, classmatesParamForHealth_A,
                 classmatesParamForHealth_B, classmatesParamForHealth_C, classmatesParamForHealth_D,
                 classmatesParamForHealth_E, heirloom_rollCopper, heirloom_rollSilver, heirloom_rollGold,
                 heirloom_treasureTimeRate, heirloom_goodLuckResurgence, FTradeCompetitionCoefficient,
                 heirloom_treasureIdleAboutRate, heirloom_treasureRagingStormRate);
}

}  // namespace qianfan
