/*
 * Draws one goods entry from two flags: selection and colour need both the good's unlock and the
 * pending choice, while the icon and the name depend on the unlock alone.
 */
#include "progression/talents/goods_select_item.h"

#include "economy/market/item_data.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void GoodsSelectItem::RefreshUI() {
  constexpr Color kChosen{238, 85, 23};
  constexpr Color kNotChosen{99, 99, 99};
  const bool chosen = good.tag_unlock && tag_sell;
  SetSelected(chosen);
  imgIcon.SetSprite(good.tag_unlock ? good.iconName + "_1" : "talent_unknown");
  imgIcon.SetGrey(!chosen);
  txName.SetText(good.tag_unlock ? good.name : Tr("tx_ui_lock"));
  txName.SetColor(chosen ? kChosen : kNotChosen);
}

}  // namespace qianfan
