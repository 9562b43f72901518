#pragma once

#include <optional>

#include "app/context.h"

namespace kovelta {

/// Counts whole seconds for a set or a rest, and keeps the display lit while it runs.
class stopwatch : pinned {
 public:
  /// Draws its figures and controls onto a panel that takes up `box`.
  stopwatch(context& app, group& panel, const rect& box);

  /// Stops it at zero.
  void resettimerfunction();

 private:
  void startstopfunction();
  void starttimerfunction();
  void stoptimerfunction();
  void updatestopwatchfunction();
  void show(std::chrono::seconds elapsed);

  context& app_;
  text_node& display_;
  text_node& start_stop_;

  moment started_;
  std::chrono::seconds carried_{};  ///< From the runs before the present one.
  std::chrono::seconds elapsed_{};  ///< As last shown.
  timer tick_;
  std::optional<display_kept_lit> lit_;
};

}  // namespace kovelta
