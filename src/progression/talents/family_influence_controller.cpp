/*
 * Runs the family influence board, where items are bought one after another with talent points.
 * The first activation links the items into a chain and lays out their cells; a click then leads
 * through ShowItemMsg to the dialog, and its button to Buy. The registry's item list holds the
 * live levels, while the profile keeps its own copy under each item's markID. Effects must be
 * attached by SetItemSpecialEvent before ActItemSpecialEvent runs them, or bought items would do
 * nothing.
 */
#include "progression/talents/family_influence_controller.h"

#include <utility>

#include "core/hints/main_hint_controller.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/talents/family_influence_special_event.h"
#include "progression/talents/saved_purchases.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

// The refund is the cost in the loaded table, given once for a saved level other than 0. The live
// level is reset too, so the board agrees with the profile.
void RefundInfluence(std::vector<FamilyInfluenceItem>& items, FamilyInfluenceItem_Root& saved) {
  for (FamilyInfluenceItem& item : items) {
    if (TakeSavedLevel(saved, item.markID) != 0) Profile().sciencePoint += item.cost;
    item.ResetLevel();
  }
}

// The order of the vector is the order of purchase. The links point into the vector, so it must
// not grow or be sorted afterwards. The first item keeps a null formerLeaf and the last a null
// nextLeaf.
void LinkChain(std::vector<FamilyInfluenceItem>& items) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    items[i].formerLeaf = &items[i - 1];
    items[i - 1].nextLeaf = &items[i];
  }
}

// Answers a click on an item that cannot be bought now, either because it is already owned or
// because the one before it is not. Partner items use the menu's hint, which also gets the
// partner's ID.
void ExplainItem(const FamilyInfluenceItem& item) {
  const std::string text = item.bought() ? Tr("tx_code_maxFamilyInfluenceHint", item.logic, item.name)
                                         : Tr("tx_code_canFamilyInfluenceHint", item.logic, item.name);
  if (!item.tag_isFere) return TalentPanel().Tell(text);
  MenuHints().ShowFereHint({.text = text, .OtherMsg = ToText(item.fereID)}, item.bought());
  MenuHints().ShowHintText();
}

}  // namespace

FamilyInfluenceController::Cell::Cell(Node* parent, const FamilyInfluenceItem* shownItem)
    : Node(parent, "cell"), item(shownItem) {
  btn.SetActive(item != nullptr);
  // The path leads to the next item, so an empty cell and an item marked as the last have none.
  img_bg.SetActive(item && !item->tag_lastOne);
  if (!item) return;
  icon.SetSprite(Registry().m_IconGatherController->pictures[item->iconName]);
  txName.SetText(item->name);
}

// Bought items are in colour and the rest grey; the highlight marks what can be bought next. An
// empty cell has nothing to update.
void FamilyInfluenceController::Cell::UpdateIcon() {
  if (!item) return;
  icon.SetGrey(!item->bought());
  btn.SetSelected(!item->bought() && item->reachable());
  img_bg.SetSelected(item->nextLeaf && item->nextLeaf->bought());
}

// Matching versions end the call at once, and the refund records the current version, so points
// are returned once per change of version.
void FamilyInfluenceController::ReturnPoint() {
  if (Profile().scienceTreeVersion == Registry().scienceTreeVersion) return;
  EditFamilyInfluenceLevels([](FamilyInfluenceItem_Root& saved) {
    // Items deleted from the tree are refunded as well, so their points are not lost with them.
    RefundInfluence(Registry().FamilyInfluence_DeleteLeaves_Datas, saved);
    RefundInfluence(Registry().FamilyInfluenceItem_Data, saved);
    Profile().scienceTreeVersion = Registry().scienceTreeVersion;
  });
}

// Called both at the start of a life and when the tab opens, so whichever comes first attaches the
// effects and the other does nothing.
void FamilyInfluenceController::SetItemSpecialEvent() {
  if (std::exchange(tag_setSpecialEvent, true)) return;
  for (FamilyInfluenceItem& item : Registry().FamilyInfluenceItem_Data) {
    FamilyInfluenceSpecialEvent::GetSpecialEvent(item);
  }
}

void FamilyInfluenceController::ActItemSpecialEvent() {
  for (const FamilyInfluenceItem& item : Registry().FamilyInfluenceItem_Data) {
    if (item.bought()) item.ActSpecialEvent();
  }
}

void FamilyInfluenceController::OnActivate() {
  if (!std::exchange(tag_init, true)) ChangeDataSequence();
  SetItemSpecialEvent();
  RefreshUI();
}

// Cells fill the board from left to right, but every other row is bought from right to left. If the chain ends in such
// a row, empty cells push its items to the right.
void FamilyInfluenceController::ChangeDataSequence() {
  constexpr std::size_t kColumns = 3;
  std::vector<FamilyInfluenceItem>& items = Registry().FamilyInfluenceItem_Data;
  LinkChain(items);
  for (std::size_t first = 0; first < items.size(); first += kColumns) {
    const bool leftwards = first / kColumns % 2 == 1;
    for (std::size_t column = 0; column < kColumns; ++column) {
      // The step is the place in buying order, the column the place on screen. With 5 items the
      // second row asks for indexes 5, 4 and 3: an empty cell, then items 4 and 3, so buying runs
      // from the right edge to the left.
      const std::size_t step = leftwards ? kColumns - 1 - column : column;
      FamilyInfluenceItem* item = first + step < items.size() ? &items[first + step] : nullptr;
      const char* along = leftwards ? "left" : "right";
      // The third item bought in a row points down to the next row. Past the end, a rightward row
      // needs no filler, since its items already start at the left.
      if (item || leftwards) AddCell(item, step == kColumns - 1 ? "down" : along);
    }
  }
}

void FamilyInfluenceController::AddCell(FamilyInfluenceItem* item, const char* pathDirection) {
  Cell& cell = tfContent.Add(item);
  cell.img_bg.SetLook(pathDirection);
  if (item) cell.btn.SetAction(Click([this, item] { ShowItemMsg(*item); }));
}

void FamilyInfluenceController::RefreshUI() {
  for (Cell* cell : tfContent) cell->UpdateIcon();
}

void FamilyInfluenceController::ShowItemMsg(FamilyInfluenceItem& item) {
  // Past this check the item is unbought and within reach, which Buy relies on when it reads
  // curItem.
  if (item.bought() || !item.reachable()) return ExplainItem(item);
  curItem = &item;
  imgSelect_icon.SetSprite(Registry().m_IconGatherController->pictures[item.iconName]);
  txSelect_title.SetRichText(Tr("tx_code_upFamilyInfluenceHint", item.logic, item.name));
  txSelect_cost.SetText(ToText(item.cost));
  objSelect.Show();
}

void FamilyInfluenceController::Buy() {
  objSelect.Hide();
  FamilyInfluenceItem& item = *curItem;
  // Unlike a talent, it takes more points than it costs.
  if (Profile().sciencePoint <= item.cost) return TalentPanel().TellNotEnoughPoints();
  // With a cost of 100, a balance of 101 passes and leaves 1, while exactly 100 is refused.
  Profile().sciencePoint -= item.cost;
  item.curLevel = 1;
  EditFamilyInfluenceLevels(
      [&](FamilyInfluenceItem_Root& saved) { FindFamilyInfluenceLeaf(saved, item.markID).curLevel = item.curLevel; });
  // The effect applies at once; in later lives ActItemSpecialEvent repeats it from the item's
  // level.
  item.ActSpecialEvent();
  RefreshUI();
  Sound().PlayTalentUp();
  ScienceTreeController::ShowSciencePoint();
}

}  // namespace qianfan
