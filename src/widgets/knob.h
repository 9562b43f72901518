#pragma once

#include "platform/geometry.h"

namespace kovelta {

/// The knob of the number editor, which is dragged round a ring about the centre of the content
/// area. The faster it turns, the more steps it gives. It draws nothing.
class knob {
 public:
  static constexpr point centre = content_area.centre();
  static constexpr double radius = 100;

  point position() const { return position_; }

  /// Back to the right of the centre. What was turned towards the next step is kept.
  void rest() { position_ = resting_position; }

  void grab(point finger);
  /// 1 when this move completes a step clockwise, -1 anticlockwise, and otherwise 0.
  int turn(point finger);

 private:
  static constexpr point resting_position{centre.x + radius, centre.y};

  point position_ = resting_position;
  point sample_;
  double speed_ = 0;  ///< The squared distance between the last two samples.
  double accumulator_ = 0;
  int moves_ = 0;  ///< Since the last sample.
};

}  // namespace kovelta
