/*
 * Confirms and carries out a trade of diamonds for talent points. Init has to come first, since
 * ExChange works on the pack it stored.
 */
#include "progression/store/store_diamond_exchange_talent.h"

#include "progression/talents/science_tree_controller.h"

namespace qianfan {

void StoreDiamondExchangeTalent::Init(const StoreGoodsTalentData& p_data) {
  curData = &p_data;
  txGet.SetText(ToText(p_data.total()));
  txCost.SetText(ToText(p_data.cost));
  Show();
}

void StoreDiamondExchangeTalent::ExChange() {
  Hide();
  // A balance equal to the cost is enough: 100 diamonds buy a pack for 100 and leave 0.
  if (Profile().diamond < curData->cost) {
    Sound().PlayOnClickButtonSound();
    return TalentPanel().TellNotEnoughDiamonds();
  }
  Sound().PlayAddMoneySound();
  Profile().diamond -= curData->cost;
  Profile().sciencePoint += curData->total();
  SaveProfile();
  ScienceTreeController::ShowDiamond();
  ScienceTreeController::ShowSciencePoint();
}

}  // namespace qianfan
