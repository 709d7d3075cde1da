/*
 * Charges one of the profile's two currencies for an heirloom purchase, or refuses and leaves the
 * balance as it was.
 */
#include "progression/heirlooms/heirloom_payment.h"

#include "core/title/game_strart_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {

bool PayForHeirloom(HeirloomCostType costType, int cost) {
  const bool inDiamonds = costType == HeirloomCostType::Diamond;
  // Any type but Diamond, None included, draws on sciencePoint.
  int& purse = inDiamonds ? Profile().diamond : Profile().sciencePoint;
  if (purse < cost) {
    inDiamonds ? TalentPanel().TellNotEnoughDiamonds() : TalentPanel().TellNotEnoughPoints();
    return false;
  }
  purse -= cost;
  Registry().m_GameStrartController->RefreshScienceButton();
  return true;
}

}  // namespace qianfan
