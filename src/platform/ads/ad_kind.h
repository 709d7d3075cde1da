#pragma once

#include <span>

namespace qianfan {

// What a video is watched for, in the order in which rewards are paid.
enum class AdKind {
  kDelayRetired,
  kCinema,
  kDecadeGift,
  kDiamonds,
  kDoubleTalentPoints,
  kDoubleRankedTalentPoints,
  kDoubleOfflineIncome,
  kOnHookMulTime,
  kEntrustKeepLv,
  kTargetTimeIncome,
  kTargetTimeSpeedUp,
  kPackRoom,
  kDoublePrice,
  kHealthRecover,
  kRefreshShop,
};

// How the player is told that there is no video.
enum class NoAdNotice { kLifeHint, kSettlementHint, kMenuHint, kNone };

struct AdKindRules {
  AdKind kind;
  const char* source;  // its name in the analytics
  bool& (*tag)();      // set while its reward is awaited
  const char* point;   // null for none
  NoAdNotice noAd;
  bool survivesLoadError = false;
};

std::span<const AdKindRules> AllAdKinds();
const AdKindRules& RulesOf(AdKind kind);

}  // namespace qianfan
