#pragma once

#include "platform/group.h"

namespace kovelta {

struct swipe_actions {
  action finger_moved_right;
  action finger_moved_left;
};

/// The area of a strip that also covers the display's bars.
constexpr rect swipe_strip(double top, double bottom) {
  return {-120, top, 600, bottom - top};
}

/// An unseen strip that takes every touch and tells which way it went, however short the way. A tap
/// on a control that lies on the strip is that control's alone.
node& add_swipelistener(group& view, const rect& area, swipe_actions actions);

}  // namespace kovelta
