#pragma once

#include "engine/base/date_time.h"

namespace qianfan {

// The calendar. The time that passes in the game comes from `Game::Tick` instead.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
};

// Stands still unless it is moved. Its zone is China's.
class ManualClock : public Clock {
 public:
  DateTime Now() const override { return now; }
  DateTime UtcNow() const override { return now - std::chrono::hours(8); }

  DateTime now = MakeDateTime(2026, 3, 4, 12);
};

}  // namespace qianfan
