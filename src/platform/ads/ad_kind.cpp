/*
 * Holds the fixed rules for each kind of video in one table and hands out the whole table or a
 * single row. A row ties a kind to its analytics name, registry flag, ad point and notice; where
 * the last value is left out, survivesLoadError is false.
 */
#include "platform/ads/ad_kind.h"

#include "core/registry/game_data_controller.h"

namespace qianfan {
namespace {

using enum AdKind;
using enum NoAdNotice;
using Tags = GameDataController;

// Makes a plain function for each flag, whose address a constexpr table can hold. The registry is
// asked when the function is called, not when the table is built.
template <bool Tags::*tag>
bool& Tag() {
  return Registry().*tag;
}

// In the order of AdKind.
constexpr AdKindRules kAdKinds[]{
    {kDelayRetired, "延迟退休", Tag<&Tags::tag_delayRetired>, "Ad_Retire", kLifeHint},
    {kCinema, "电影院", Tag<&Tags::tag_movieAD>, nullptr, kLifeHint},
    {kDecadeGift, "得现金", Tag<&Tags::tag_ADAddMoneyNew>, "Ad_PaymentCinema", kLifeHint, true},
    {kDiamonds, "天赋点", Tag<&Tags::tag_ScienceTreeAD>, "Ad_ScienceTree", kNone},
    {kDoubleTalentPoints, "双倍天赋点", Tag<&Tags::tag_DoubelSciencePointAD>, "Ad_DoubleScienceTree", kSettlementHint},
    {kDoubleRankedTalentPoints, "双倍天赋点", Tag<&Tags::tag_DoubelSciencePointAD_Qualifying>, "Ad_DoubleScienceTree",
     kSettlementHint},
    {kDoubleOfflineIncome, "双倍离线", Tag<&Tags::tag_DoubleOfflineIncome>, "Ad_DoubleOfflineIncome", kMenuHint},
    {kOnHookMulTime, "挂机时间加成", Tag<&Tags::tag_OnHookMulTime>, "Ad_HookMulTime", kMenuHint},
    {kEntrustKeepLv, "保留产业等级", Tag<&Tags::tag_OnHookKeepLv>, "Ad_HookEntrustKeepLv", kMenuHint},
    {kTargetTimeIncome, "挂机时间收入", Tag<&Tags::tag_OnHookTargetTimeIncome>, "Ad_HookTargetTimeIncome", kMenuHint},
    {kTargetTimeSpeedUp, "挂机加速", Tag<&Tags::tag_OnHookTargetTimeIncomeSpeedUp>, "Ad_HookTargetTimeIncomeSpeedUp",
     kMenuHint},
    {kPackRoom, "仓库空间", Tag<&Tags::tag_getPackRoomAD>, "Ad_GetPackRoom", kLifeHint, true},
    {kDoublePrice, "双倍价格", Tag<&Tags::tag_sealItemDoublePrice>, "Ad_DoublePrice", kLifeHint, true},
    {kHealthRecover, "健康恢复", Tag<&Tags::tag_healthRecover>, "Ad_HealthRecover", kLifeHint},
    {kRefreshShop, "刷新市场行情", Tag<&Tags::tag_refeshShopAD>, "Ad_RefeshShop", kLifeHint, true},
};

}  // namespace

std::span<const AdKindRules> AllAdKinds() { return kAdKinds; }

// The kind's number is the index: kCinema is 1 and gets the second row. The row's own kind isn't
// compared, so a new kind must go into the enum and the table at the same place.
const AdKindRules& RulesOf(AdKind kind) { return kAdKinds[static_cast<int>(kind)]; }

}  // namespace qianfan
