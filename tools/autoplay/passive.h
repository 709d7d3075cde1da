#pragma once

#include "autoplay/policy.h"

namespace qianfan {

// Only moves on: it answers every dialog in the cheapest way and presses "next year".
class Passive : public Policy {
 public:
  using Policy::Policy;
  void Step() override;
};

}  // namespace qianfan
