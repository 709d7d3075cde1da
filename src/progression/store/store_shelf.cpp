/*
 * Builds the rows of a store tab from a list of packs. The first activation adds one row per pack,
 * and a click hands that pack to the derived class through OnClickPack. The derived class also
 * supplies the wording for prices and bonuses.
 */
#include "progression/store/store_shelf.h"

#include <utility>

#include "core/hints/popup.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/effects/icon_gather_controller.h"

namespace qianfan {

StoreShelf::StoreShelf(Node* parent, std::string name, const std::vector<StoreGoodsData>& packs, Wording wording)
    : Component(parent, std::move(name), kHidden), packs_(packs), wording_(std::move(wording)) {}

void StoreShelf::OnActivate() {
  // Rows are built once; later activations keep them. An empty list is simply tried again next
  // time.
  if (!tfContent.empty()) return;
  // The click captures the pack by reference, so the vector must not grow or be replaced
  // afterwards.
  for (const StoreGoodsData& pack : packs_) SetMsg(tfContent.Add(Click([this, &pack] { OnClickPack(pack); })), pack);
}

void StoreShelf::SetMsg(StoreGoods& row, const StoreGoodsData& p_data) const {
  row.txCornerMark.SetActive(p_data.tag_showCornerMark);
  row.txCornerMark.SetText(p_data.strCornerMark);
  row.imgIcon.SetSprite(GetIcon(p_data.iconName));
  row.txName.SetText(p_data.name);
  row.txGet.SetText(ToText(p_data.fixedValue));
  // A pack without a bonus leaves the field blank. With the prefix "+", a bonus of 20 reads "+20".
  row.txExGet.SetText(p_data.exValue == 0 ? "" : wording_.bonusPrefix + ToText(p_data.exValue));
  row.txCost.SetText(wording_.costPrefix + ToText(p_data.cost));
}

std::string StoreShelf::GetIcon(const std::string& p_iconName) const {
  if (Registry().m_IconGatherController->pictures.contains(p_iconName)) return p_iconName;
  LogWarning(Format(wording_.missingIcon, p_iconName));
  return "";
}

}  // namespace qianfan
