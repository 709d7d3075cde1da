/*
 * Fills the panel that describes one heirloom, from its record and the table of property kinds.
 * ShowMsg sets the plain texts, lets SetLv arrange the stars, and lists the sums of the properties
 * with the prefixes and suffixes of their kinds.
 */
#include "progression/heirlooms/heirloom_treasure_introduction.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "progression/heirlooms/heirloom_tables.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {
namespace {

// A line for each kind of property whose sum is not zero.
std::string GetPropertyIntroductionWord(const HeirloomTreasureData& data) {
  std::vector<std::string> lines;
  // The type of `zero` picks T and with it the rounding. As int, two Health properties of 1.4 sum
  // to 1 + 1 = 2; as double, they would give 2.8.
  const auto describe = [&]<class T>(HeirloomPropertyType type, T zero) {
    const T sum = GetPropertyValue<T>(data, type);
    const HeirloomPropertyData* kind = Registry().m_HeirloomPropertyData.Find(type);
    if (sum != zero && kind) lines.push_back(kind->prefix + ToText(sum) + kind->suffix);
  };
  using enum HeirloomPropertyType;
  describe(TotalMoney, 0.0);
  describe(Cash, Money{0});
  for (const HeirloomPropertyType count : {Health, Reputation, Room}) describe(count, 0);
  for (const HeirloomPropertyType rate : {GambleRate, CompanyEarningRate, RollFereRate}) describe(rate, 0.0);
  return Join(lines, "\n");
}

}  // namespace

HeirloomTreasureIntroduction::HeirloomTreasureIntroduction(Node* parent) : Node(parent, "objIntroduction", kHidden) {
  while (stars.size() < kMostHeirloomProperties) stars.Add("star");
}

void HeirloomTreasureIntroduction::ShowMsg(const HeirloomTreasureData& data) {
  imgIcon.SetSprite(HeirloomIcon(data));
  txName.SetText(data.name);
  txIntroduction.SetText(data.introduction);
  txSkill.SetText(SkillText(data));
  SetLv(data);
  txProperty.SetText(GetPropertyIntroductionWord(data));
  // An heirloom without properties gives an empty text, and its node is switched off.
  txProperty.SetActive(!txProperty.text().empty());
  Show();
}

// The best stars come first; the slots left over stay in place, empty.
void HeirloomTreasureIntroduction::SetLv(const HeirloomTreasureData& data) {
  using enum HeirloomPropertyLevel;
  std::vector<std::string> sprites;
  for (const HeirloomPropertyLevel level : {Gold, Silver, Copper}) {
    sprites.insert(sprites.end(), CountOfLevel(data, level), GetLvSprite(level));
  }
  // Pads with empty names, or cuts, to the number of slots, so the loop below stays in range. One
  // gold and two copper give gold, copper, copper and three blanks.
  sprites.resize(stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i].SetSprite(sprites[i]);
}

}  // namespace qianfan
