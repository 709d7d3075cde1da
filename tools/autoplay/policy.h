#pragma once

#include "autoplay/session.h"

namespace qianfan {

// A way of playing. It knows only what a player would: it reads shown texts and works usable controls.
class Policy {
 public:
  explicit Policy(Session& played) : session(played) {}
  virtual ~Policy() = default;

  // Does one thing, or a few that belong together. It is only asked while some control can be used.
  virtual void Step() = 0;

 protected:
  Session& session;
};

}  // namespace qianfan
