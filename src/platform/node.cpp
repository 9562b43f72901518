/*
 * Gives display objects their position, opacity and listeners. Changes that show go through the
 * stage as repaint requests, while restacking and removal are left to the parent group. Listeners
 * are only stored here, along with flags that tell how touches and taps are to be treated.
 */
#include "platform/node.h"

#include <algorithm>

#include "platform/group.h"
#include "platform/stage.h"

namespace kovelta {
namespace {

/// Keeps every touch from what lies beneath.
bool preventlistener(const touch_event& /*touch*/) {
  return true;
}

}  // namespace

node& node::move_to(point at) {
  slide_.cancel();
  set_position(at);
  return *this;
}

// Leaves a running slide alone, which is why the frames of slide_to_y() use this and not
// move_to().
void node::set_position(point at) {
  if (std::exchange(place_.at, at) != at) stage_.request_repaint();
}

void node::slide_to_y(double y, milliseconds duration) {
  const double from = position().y;
  if (from == y || duration <= milliseconds::zero()) {
    set_y(y);
    return;
  }
  slide_ = stage_.timers.every_frame([this, from, y, duration, start = stage_.timers.uptime()] {
    // The share of the time that is left, from 1 down to 0. Squaring it eases the motion: from 100
    // to 0, half the time leaves 0.5 and a y of 25.
    const double left =
        1 - std::chrono::duration<double>(stage_.timers.uptime() - start) / duration;
    if (left <= 0) {
      // Lands exactly on the target and, through move_to(), cancels the slide.
      set_y(y);
    } else {
      set_position({position().x, y + (from - y) * left * left});  // Slows down as it arrives.
    }
  });
}

node& node::set_opacity(double opacity) {
  if (std::exchange(opacity_, opacity) != opacity) stage_.request_repaint();
  return *this;
}

void node::to_front() {
  if (parent_ != nullptr) parent_->raise(*this);
}

void node::remove() {
  if (parent_ != nullptr) parent_->release(*this);
}

node& node::on_touch(touch_listener listener) {
  touch_listener_ = std::move(listener);
  keeps_touch_ = false;
  return *this;
}

node& node::on_drag(std::function<void(const touch_event&)> listener) {
  on_touch([listener = std::move(listener)](const touch_event& touch) {
    listener(touch);
    return true;
  });
  // Must follow on_touch(), which clears the flag.
  keeps_touch_ = true;
  return *this;
}

node& node::on_release(action released, action on_each_phase) {
  return on_touch([released = std::move(released),
                   on_each_phase = std::move(on_each_phase)](const touch_event& touch) {
    if (on_each_phase) on_each_phase();
    // Called without a check, so `released` must not be empty, unlike `on_each_phase`.
    if (touch.phase == touch_phase::ended) released();
    return true;
  });
}

node& node::on_tap(action tapped) {
  takes_taps_ = true;
  tap_action_ = std::move(tapped);
  return *this;
}

node& node::on(trigger kind, action run) {
  return kind == trigger::tap ? on_tap(std::move(run)) : on_release(std::move(run));
}

node& node::stop_touches() {
  return on_touch(preventlistener);
}

node& node::stop_taps() {
  // The empty action still sets takes_taps_, which marks the node as a taker of taps.
  return on_tap({});
}

void node::draw(const canvas& target, inherited above) const {
  // Opacities multiply down the tree: 0.5 in a group at 0.5 draws at 0.25.
  above.opacity *= opacity_;
  if (above.opacity > 0) draw_self(target, above);
}

void node::collect_hits(point at, std::vector<std::shared_ptr<node>>& hits) {
  if (box().contains(at)) hits.push_back(shared_from_this());
}

}  // namespace kovelta
