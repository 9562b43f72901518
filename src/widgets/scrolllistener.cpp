/*
 * Moves a list with the finger and settles it on release. During a drag the list may pass its
 * bounds; fling() brings it back, even at speed 0.
 */
#include "widgets/scrolllistener.h"

#include <algorithm>
#include <cmath>

namespace kovelta {

using namespace std::chrono_literals;

scrolllistener::scrolllistener(group& view, double top, double bottom, scroll_range range)
    : range_(range),
      touch_area_(view.add_touch_area({-120, top, 600, bottom - top})),
      list_(view.add_group()) {
  touch_area_.on_drag([this](const touch_event& touch) { follow(touch); });
}

double scrolllistener::lowest_position() const {
  // With moves_from 6, lowest -50 and per_row 70, 8 rows give -50 - 2 * 70 = -190.
  return range_.lowest - (rows_ - range_.moves_from) * range_.per_row;
}

double scrolllistener::within_bounds(double position) const {
  return can_move() ? std::min(std::max(position, lowest_position()), 0.0) : 0;
}

void scrolllistener::follow(const touch_event& touch) {
  switch (touch.phase) {
    case touch_phase::began:
      start_ = touch;
      last_y_.reset();
      break;
    case touch_phase::moved:
      // The first move only records where the finger is, so the list does not jump by the distance
      // covered before it.
      if (last_y_ && can_move()) list_.set_y(list_.position().y + touch.at.y - *last_y_);
      last_y_ = touch.at.y;
      break;
    case touch_phase::ended: {
      const auto time = static_cast<double>((touch.time - start_.time).count());
      fling(time > 0 && !touch.taps_a_control ? (touch.at.y - start_.at.y) / time : 0);
      break;
    }
    case touch_phase::cancelled:
      if (last_y_) fling(0);  // Never left hanging beyond its bounds.
      break;
  }
}

/// `speed` is in points a millisecond, over the whole gesture.
void scrolllistener::fling(double speed) {
  if (!can_move()) return;
  const double target = list_.position().y + 200 * speed;
  const double stop = within_bounds(target);
  // At 0.5 points a millisecond the list goes 100 further in 100 + 75 ms. Where a bound cuts that
  // short, it takes just 100 ms.
  const milliseconds glide(stop == target ? std::lround(std::abs(150 * speed)) : 0);
  list_.slide_to_y(stop, 100ms + glide);
}

}  // namespace kovelta
