/*
 * Projects the finger onto the ring and adds up its speed until a step is due. grab() has to open
 * each drag, as it sets the sample that turn() measures from.
 */
#include "widgets/knob.h"

#include <cmath>

namespace kovelta {
namespace {

constexpr int moves_per_sample = 3;
constexpr double speed_per_step = 600;

point on_ring(point finger) {
  const double distance = std::sqrt(squared_distance(knob::centre, finger));
  return knob::centre + (finger - knob::centre) * (knob::radius / distance);
}

}  // namespace

void knob::grab(point finger) {
  if (finger != centre) position_ = on_ring(finger);
  sample_ = position_;
  speed_ = 0;
}

int knob::turn(point finger) {
  if (finger == centre) return 0;
  const point previous = position_;
  position_ = on_ring(finger);

  if (++moves_ == moves_per_sample) {
    moves_ = 0;
    speed_ = squared_distance(sample_, position_);
    sample_ = position_;
  }
  if (position_.y != previous.y) {
    // As y grows downwards, descending is clockwise right of the centre and anticlockwise left of
    // it.
    const bool clockwise = (position_.y > previous.y) == (position_.x >= centre.x);
    accumulator_ += clockwise ? speed_ : -speed_;
  }

  if (std::abs(accumulator_) < speed_per_step) return 0;
  const int step = accumulator_ > 0 ? 1 : -1;
  // Any excess is dropped: samples 20 points apart give a speed of 400, so the second move reaches
  // 800 and yields one step.
  accumulator_ = 0;
  return step;
}

}  // namespace kovelta
