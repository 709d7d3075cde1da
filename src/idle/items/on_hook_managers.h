#pragma once

#include <array>

#include "foundation/profile/local_self_json_data.h"

// Every finished life is one manager, of a kind that depends on how rich it ended.
namespace qianfan {

struct OnHookManagerKind {
  OnHookManager_Type type;
  double addition;  // the slots of an item add theirs up
  const char* nameKey;
  const char* slotNameKey;
  const char* color;
  const char* sprite;
  int OnHookManagerState::*inUse;
};

inline constexpr std::array<OnHookManagerKind, 4> kManagerKinds{{
    {OnHookManager_Type::Ordinary, 1, "tx_code_OnHookManagerNameOri", "tx_code_OnHookManagerNameOri_white", "9BB1A1FF",
     "idle_manager_ordinary", &OnHookManagerState::Ordinary},
    {OnHookManager_Type::Millionaire, 2, "tx_code_OnHookManagerNameM", "tx_code_OnHookManagerNameM_white", "796554FF",
     "idle_manager_millionaire", &OnHookManagerState::Millionaire},
    {OnHookManager_Type::Multimillionaire, 3, "tx_code_OnHookManagerNameMulti", "tx_code_OnHookManagerNameMulti_white",
     "425B65FF", "idle_manager_multimillionaire", &OnHookManagerState::Multimillionaire},
    {OnHookManager_Type::Billionaire, 4, "tx_code_OnHookManagerNameB", "tx_code_OnHookManagerNameB_white", "EE6D3AFF",
     "idle_manager_billionaire", &OnHookManagerState::Billionaire},
}};

// Null for an empty slot.
const OnHookManagerKind* FindManagerKind(OnHookManager_Type type);
int RichLives(const LocalSelfJsonData& profile);
int FreeManagers(const LocalSelfJsonData& profile, OnHookManager_Type type);

}  // namespace qianfan
