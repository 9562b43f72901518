#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/group.h"
#include "platform/touch.h"

namespace kovelta {

/// Turns one finger into touch and tap events for a display tree.
///
/// Who can receive a gesture is fixed when it begins: the touch goes to the listeners under the
/// finger, topmost first, down to the one that takes it, and the tap to the topmost node there that
/// takes taps. The release comes before the tap.
class touch_router {
 public:
  /// A touch that stays within this distance of its start is also a tap.
  static constexpr double tap_radius = 10;

  touch_router(group& root, const clock_source& time) : root_(root), clock_(time) {}

  void down(point at);
  void move(point at);
  void up(point at);
  void cancel();

  /// Says that what the finger came down on is no longer what the user faces: the gesture gives no
  /// further move, no release and no tap. May be called from a listener.
  void interrupt();

 private:
  struct gesture {
    point start;
    point last;
    std::vector<std::weak_ptr<node>> listeners;
    std::weak_ptr<node> tap_target;
    bool strayed = false;
    bool interrupted = false;

    void follow(point at);
  };

  std::vector<std::shared_ptr<node>> hits_at(point at) const;
  bool is_on_show(const node& target) const;
  bool is_under_finger(const node& target, const gesture& current) const;
  void deliver(const gesture& current, touch_phase phase, bool taps_a_control = false) const;

  group& root_;
  const clock_source& clock_;
  std::optional<gesture> gesture_;
};

}  // namespace kovelta
