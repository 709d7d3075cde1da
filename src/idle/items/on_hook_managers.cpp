#include "idle/items/on_hook_managers.h"

#include <algorithm>

namespace qianfan {
namespace {

int UnspentLives(const LocalSelfJsonData& profile, OnHookManager_Type type) {
  switch (type) {
    case OnHookManager_Type::Millionaire:
      return profile.millionaireTime - profile.costMillionaire;
    case OnHookManager_Type::Multimillionaire:
      return profile.multimillionaireTime - profile.costMultiMillionaire;
    case OnHookManager_Type::Billionaire:
      return profile.oneHundredMillion - profile.costBillionaire;
    default:
      return profile.allRound - RichLives(profile);
  }
}

}  // namespace

const OnHookManagerKind* FindManagerKind(OnHookManager_Type type) {
  const auto found = std::ranges::find(kManagerKinds, type, &OnHookManagerKind::type);
  return found == kManagerKinds.end() ? nullptr : &*found;
}

int RichLives(const LocalSelfJsonData& profile) {
  return profile.millionaireTime + profile.multimillionaireTime + profile.oneHundredMillion;
}

// A life that touched a hundred million and ended below it is counted as rich twice, so the ordinary lives can come
// out negative.
int FreeManagers(const LocalSelfJsonData& profile, OnHookManager_Type type) {
  const OnHookManagerKind* kind = FindManagerKind(type);
  return kind ? std::max(UnspentLives(profile, type) - profile.m_OnHookManagerState.*kind->inUse, 0) : 0;
}

}  // namespace qianfan
