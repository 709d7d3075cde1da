/*
 * Lets the player mark goods for sale and accepts the choice once enough are marked. Clicks change
 * the marks on the rows, and Close copies them to the loaded goods and the profile. The number
 * marked is kept in the registry and adjusted by one per click, not recounted, so it has to agree
 * with the marks.
 */
#include "progression/talents/goods_select.h"

#include <utility>

#include "economy/economy_tables.h"
#include "economy/market/item_data.h"
#include "foundation/language/language_controller.h"
#include "progression/talents/saved_purchases.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

constexpr int kGoodsToChoose = 8;

}  // namespace

void GoodsSelect::OnActivate() {
  if (!std::exchange(tag_init, true)) Init();
  RefreshUI();
}

void GoodsSelect::Init() {
  for (ItemData& good : Registry().itemDatas) {
    GoodsSelectItem& item = listGoodsItem.Add(good);
    item.SetAction(Click([this, &item] { SelectGoods(item); }));
  }
}

// The marks are taken from the loaded goods again, so reopening the tab shows the accepted choice.
void GoodsSelect::RefreshUI() {
  txGoodsIntroduce.SetText("");
  SetCount(Registry().goodsCount);
  for (GoodsSelectItem* item : listGoodsItem) {
    item->tag_sell = item->good.tag_sell;
    item->RefreshUI();
  }
}

void GoodsSelect::SelectGoods(GoodsSelectItem& item) {
  txGoodsIntroduce.SetText(item.good.tag_unlock ? item.good.txIntroduce : Tr("tx_code_NeedUnlockHint"));
  if (!item.good.tag_unlock) return TalentPanel().Tell(Tr("tx_code_NeedUnlockHint"));
  const int count = Registry().goodsCount;
  // The limit stops additions but not removals: at 8, one has to be unmarked, giving 7, before
  // another can be marked.
  if (!item.tag_sell && count >= kGoodsToChoose) return TalentPanel().Tell(Tr("tx_code_eightItemHint"));
  item.tag_sell = !item.tag_sell;
  item.RefreshUI();
  SetCount(item.tag_sell ? count + 1 : count - 1);
}

// Sets both the rows and the loaded goods to the defaults, but leaves saving to Close. The count
// is set to 8 without counting, so the table must mark exactly eight goods as default.
void GoodsSelect::ResetGoods() {
  for (GoodsSelectItem* item : listGoodsItem) {
    item->tag_sell = item->good.tag_sell = item->good.tag_default;
    item->RefreshUI();
  }
  SetCount(kGoodsToChoose);
}

void GoodsSelect::SetCount(int count) {
  Registry().goodsCount = count;
  txCount.SetText(ToText(count));
}

bool GoodsSelect::Close() {
  // Nothing has been edited, and a tab that is still locked must never hold the panel open.
  if (!tag_init) return true;
  // With too few goods the tab stays open and a dialog offers the defaults. After accepting them,
  // the player has to close again, and that call saves.
  if (Registry().goodsCount < kGoodsToChoose) {
    objSelect.Ask(Tr("tx_ui_goodsTooFew"), [this] { ResetGoods(); });
    return false;
  }
  EditGoodsState([this](GoodsStateList& saved) {
    for (const GoodsSelectItem* item : listGoodsItem) {
      FindGoodsState(saved, item->good.ID).tag_sell = item->good.tag_sell = item->tag_sell;
    }
  });
  SetCount(kGoodsToChoose);
  return true;
}

}  // namespace qianfan
