#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/action.h"
#include "platform/clock_source.h"

namespace kovelta {

/// A thirtieth of a second, rounded up.
inline constexpr milliseconds frame_interval{34};

/// Owns a scheduled action: destroying or replacing the timer cancels it, also from within.
class [[nodiscard]] timer {
 public:
  timer() = default;
  timer(timer&&) = default;
  timer& operator=(timer&&) = default;

  void cancel() { job_.reset(); }
  bool running() const { return job_ && job_->due; }

 private:
  friend class scheduler;

  struct job {
    action run;
    std::optional<milliseconds> due;       ///< Nothing once it has fired for the last time.
    std::optional<milliseconds> interval;  ///< Zero for every frame.
  };

  explicit timer(std::shared_ptr<job> scheduled) : job_(std::move(scheduled)) {}

  std::shared_ptr<job> job_;
};

class scheduler : pinned {
 public:
  explicit scheduler(const clock_source& time) : clock_(time) {}

  timer after(milliseconds delay, action run);
  timer every(milliseconds interval, action run);
  timer every_frame(action run);

  /// Takes over a timer that must fire although its owner goes away.
  void adopt(timer orphan);

  /// The uptime at which run_due() should next be called; nothing while no timer runs.
  std::optional<milliseconds> next_due() const;

  /// Hands each action that is due to `as_event`, the earliest first.
  void run_due(const std::function<void(const action&)>& as_event);

  std::size_t running_timers() const;
  milliseconds uptime() const { return clock_.uptime(); }

 private:
  timer schedule(milliseconds delay, std::optional<milliseconds> interval, action run);

  const clock_source& clock_;
  std::vector<std::weak_ptr<timer::job>> jobs_;
  std::vector<timer> adopted_;
};

}  // namespace kovelta
