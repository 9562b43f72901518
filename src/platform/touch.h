#pragma once

#include <functional>

#include "platform/clock_source.h"
#include "platform/geometry.h"

namespace kovelta {

enum class touch_phase { began, moved, ended, cancelled };

struct touch_event {
  touch_phase phase = touch_phase::began;
  point at;  ///< In the content area.
  milliseconds time{};
  /// On a release: the gesture is a tap on a control, so whatever else it seems to be must not act.
  bool taps_a_control = false;
};

/// Returns true to keep the touch from what lies beneath.
using touch_listener = std::function<bool(const touch_event&)>;

/// The two kinds of event on which a button can act.
enum class trigger { release, tap };

}  // namespace kovelta
