#pragma once

#include "platform/group.h"

namespace kovelta {

/// How far a list scrolls. Its position is 0 at the top and falls as it moves up.
struct scroll_range {
  int moves_from = 0;  ///< With fewer rows the list stays still.
  double lowest = 0;   ///< Its lowest position with that many rows.
  double per_row = 0;  ///< How much lower each further row lets it go.
};

/// A vertical list that follows a drag and glides on after a fling.
class scrolllistener : pinned {
 public:
  /// Adds a touch area from `top` to `bottom`, and above it the list, whose rows keep their taps.
  scrolllistener(group& view, double top, double bottom, scroll_range range);

  group& list() const { return list_; }

  /// Leaves the list where it is; the new bounds hold from the next release.
  void set_row_count(int rows) { rows_ = rows; }

  bool can_move() const { return rows_ >= range_.moves_from; }
  double lowest_position() const;
  /// The nearest position that the list can be dragged to.
  double within_bounds(double position) const;

 private:
  void follow(const touch_event& touch);
  void fling(double speed);

  scroll_range range_;
  int rows_ = 0;
  touch_event start_;
  std::optional<double> last_y_;  ///< Nothing before a gesture's first move.
  node& touch_area_;
  group& list_;
};

}  // namespace kovelta
