/*
 * Turns a drag over an unseen area into one of two actions, by comparing where the finger went
 * down with where it came up.
 */
#include "widgets/swipelistener.h"

#include <memory>

namespace kovelta {

node& add_swipelistener(group& view, const rect& area, swipe_actions actions) {
  const auto start_x = std::make_shared<double>();
  return view.add_touch_area(area).on_drag(
      [start_x, actions = std::move(actions)](const touch_event& touch) {
        if (touch.phase == touch_phase::began) *start_x = touch.at.x;
        if (touch.phase != touch_phase::ended || touch.taps_a_control) return;
        // An unchanged x runs neither action.
        if (touch.at.x > *start_x) actions.finger_moved_right();
        if (touch.at.x < *start_x) actions.finger_moved_left();
      });
}

}  // namespace kovelta
