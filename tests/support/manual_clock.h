#pragma once

#include <algorithm>

#include "platform/scheduler.h"

namespace kovelta {

/// A clock that moves only when told.
class manual_clock final : public clock_source {
 public:
  explicit manual_clock(moment start) { set(start); }

  moment now() const override {
    return std::chrono::floor<std::chrono::seconds>(wall_at_launch_ + uptime_);
  }
  milliseconds uptime() const override { return uptime_; }

  void set(moment now) { wall_at_launch_ = now - uptime_; }

  /// Moves on, stopping to `tick` whenever a timer is due and at the end.
  void run_for(milliseconds time, const scheduler& timers, const action& tick) {
    const milliseconds end = uptime_ + time;
    do {
      uptime_ = std::clamp(timers.next_due().value_or(end), uptime_, end);
      tick();
    } while (uptime_ < end);
  }

 private:
  milliseconds uptime_{0};
  std::chrono::sys_time<milliseconds> wall_at_launch_;
};

}  // namespace kovelta
