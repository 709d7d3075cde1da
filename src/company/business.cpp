/*
 * Holds what the businesses share: their hidden start, the texts for sums of money, and the
 * refusal while the player is ill or idle.
 */
#include "company/business.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/hints/refusals.h"
#include "core/sound/game_sound_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

struct MoneyUnit {
  Money size;
  const char* key;  // of its word
};
// The largest first.
constexpr std::array kMoneyUnits{MoneyUnit{100'000'000, "tx_code_unitE"}, MoneyUnit{10'000'000, "tx_code_unitT"},
                                 MoneyUnit{1'000'000, "tx_code_unitM"}, MoneyUnit{10'000, "tx_code_unitW"}};

// The first match is the largest unit only because the table runs from large to small. An amount
// of 9,999 reaches none and gives null.
const MoneyUnit* LargestUnitIn(Money amount) {
  const auto unit =
      std::ranges::find_if(kMoneyUnits, [amount](const MoneyUnit& known) { return amount >= known.size; });
  return unit == kMoneyUnits.end() ? nullptr : &*unit;
}

}  // namespace

Business::Business(Node* parent, std::string name) : Component(parent, std::move(name)) { ShowObj(false); }

std::string ConvertMoney(Money money, Money unit) {
  // For 123,456,789 in units of 100,000,000 this is about 1.2346; times 100 and cut it is 123,
  // which is shown as 1.23.
  const float units = static_cast<float>(money) / static_cast<float>(unit);
  const MoneyUnit* const named = LargestUnitIn(unit);
  return ToText(static_cast<float>(TruncToInt(units * 100)) / 100) + (named ? Tr(named->key) : "");
}

std::string InWholeUnits(Money amount) {
  const MoneyUnit* const unit = LargestUnitIn(amount);
  return unit ? ToText(amount / unit->size) + Tr(unit->key) : "";
}

bool RefusedBusiness() {
  // Idleness is asked about only when illness has not refused already, so the player hears one
  // reason.
  if (!RefusedWhileIll()) return RefusedWhileIdle();
  Sound().PlayOnClickButtonFailedSound();
  return true;
}

}  // namespace qianfan
