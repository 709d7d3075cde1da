#pragma once

#include <cstdint>
#include <memory>

#include "engine/host/store.h"

namespace qianfan {

// How far a family has come when a run begins.
enum class Progress {
  kFresh,     // it has not lived yet
  kMiddling,  // every tab is open, and it is half way up the ranked grades
  kGrown,     // it has bought everything, and holds the highest grade
};

// The store of such a family, past its first guides. No other game may be running.
std::unique_ptr<Store> StoreOf(Progress progress, std::uint64_t seed);

}  // namespace qianfan
