/*
 * Sells random properties to the chosen heirloom one at a time, and on going back removes those
 * left unlocked. A payment appends a rolled property straight to the profile's record; Save then
 * writes the profile, rebuilds the dialog and calls onChanged_. Locks live in the records as
 * tag_isChose, so they outlast the dialog. ChosenHeirloom() must not be null from Init on, since
 * Properties() dereferences it.
 */
#include "progression/heirlooms/heirloom_strengthen.h"

#include <algorithm>
#include <vector>

#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"
#include "progression/heirlooms/heirloom_roll.h"
#include "progression/heirlooms/heirloom_tables.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

constexpr int kMostLocks = 3;

// The dialog is modal, so the choice cannot change while it is open.
std::vector<HeirloomCurProperty>& Properties() { return ChosenHeirloom()->listProperty; }

auto LockCount() { return std::ranges::count_if(Properties(), &HeirloomCurProperty::tag_isChose); }

void PlayLevelSound(HeirloomPropertyLevel level) {
  if (level == HeirloomPropertyLevel::Gold) Sound().PlayHeirloom_goldSound();
  if (level == HeirloomPropertyLevel::Silver) Sound().PlayHeirloom_silverSound();
  if (level == HeirloomPropertyLevel::Copper) Sound().PlayOnClickButtonSound();
}

}  // namespace

HeirloomStrenthenItem::HeirloomStrenthenItem(Node* parent, const HeirloomCurProperty& property,
                                             std::function<void(bool)> onLock)
    : Toggle(parent, "HeirloomStrenthenItem", std::move(onLock)) {
  SetSelected(property.tag_isChose);
  imgIcon.SetSprite(GetLvSprite(property.level));
  txProperty.SetText(property.prefix + ToText(property.value) + property.suffix);
}

void HeirloomStrengthen::Init() {
  ShowTreasure();
  Show();
}

void HeirloomStrengthen::ShowTreasure() {
  imgIcon.SetSprite(HeirloomIcon(*ChosenHeirloom()));
  txName.SetText(ChosenHeirloom()->name);
  SetStrengthenBtn();
  listStrenthenItem.Clear();
  // The callbacks hold an index, not a reference, because push_back and erase_if may move the
  // elements. The list is rebuilt after both, so index and record stay in step.
  for (std::size_t i = 0; i < Properties().size(); ++i) {
    listStrenthenItem.Add(Properties()[i], [this, i](bool locked) { ChangeEvent(i, locked); });
  }
  ShowLockCount();
}

void HeirloomStrengthen::SetStrengthenBtn() {
  const auto& costs = Registry().m_HeirloomStrengthenCostData;
  const std::size_t count = Properties().size();
  // The limit is the smaller of six and the number of cost rows. Below it costs[count] exists:
  // with two properties, the third is priced by costs[2]. At the limit the old costs stay, but
  // both buttons are disabled.
  const bool full = count >= std::min(kMostHeirloomProperties, costs.size());
  if (!full) {
    cost_talent = costs[count].talentCost;
    cost_diamond = costs[count].diamondCost;
  }
  for (const auto& [button, cost] : {std::pair{&btnTalent, cost_talent}, std::pair{&btnDiamond, cost_diamond}}) {
    button->SetInteractable(!full);
    button->SetLabel(full ? Tr("tx_ui_heirloomPropertyHighest") : ToText(cost));
  }
}

void HeirloomStrengthen::ShowLockCount() { txCount.SetText(Format("{0}/{1}", LockCount(), kMostLocks)); }

void HeirloomStrengthen::GetNewProperty(HeirloomCostType costType, int cost) {
  // A refused payment returns before the roll, so the heirloom gains nothing.
  if (!PayForHeirloom(costType, cost)) return;
  Properties().push_back(RollHeirloomProperty(costType, tag_testMustGetGold));
  PlayLevelSound(Properties().back().level);
  Save();
}

void HeirloomStrengthen::ChangeEvent(std::size_t index, bool locked) {
  Sound().PlayOnClickButtonSound();
  // The record still holds the old state, so this lock is not yet counted: with three locked, a
  // fourth is refused and its toggle switched back. Unlocking skips the test.
  if (locked && LockCount() >= kMostLocks) {
    listStrenthenItem[index].SetSelected(false);
    Sound().PlayOnClickButtonFailedSound();
    return TalentPanel().Tell(Tr("tx_code_heirloomBackPropertyLimit"));
  }
  Properties()[index].tag_isChose = locked;
  // Save is not called: it would rebuild the list whose toggle is running this callback.
  WriteHeirloomTreasureData();
  ShowLockCount();
}

void HeirloomStrengthen::Back() {
  const bool losesGold = std::ranges::any_of(Properties(), [](const HeirloomCurProperty& property) {
    return !property.tag_isChose && property.level == HeirloomPropertyLevel::Gold;
  });
  if (!losesGold) return ClearUnlocked();
  Sound().PlayOnClickButtonSound();
  objBackWithGoldSelect.Ask(Tr("tx_ui_heirloomAskClearGold"), [this] { ClearUnlocked(); });
}

// Nothing is refunded.
void HeirloomStrengthen::ClearUnlocked() {
  // With six properties and two locked, four go, and the next one is priced by costs[2] again.
  std::erase_if(Properties(), [](const HeirloomCurProperty& property) { return !property.tag_isChose; });
  Sound().PlayAddMoneySound();
  Save();
}

void HeirloomStrengthen::Save() {
  WriteHeirloomTreasureData();
  ShowTreasure();
  onChanged_();
}

void HeirloomStrengthen::ShowExplanation() {
  HeirloomStrengthExplain.ShowText(WithAsciiCommas(LanguagePackage::instance->HeirloomExplain));
}

void HeirloomStrengthen::TestMustGetGoldProperty() {
  tag_testMustGetGold = !tag_testMustGetGold;
  txTestMustGetGold.SetText(tag_testMustGetGold ? "必得金星\n(开)" : "必得金星\n(关)");
}

}  // namespace qianfan
