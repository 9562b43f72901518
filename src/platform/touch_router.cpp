/*
 * Turns a finger's path into touch events for the nodes beneath it and, if it hardly moved, into a
 * tap. Going down fixes the listeners and the tap target; later events go only to those. Nodes are
 * held weakly and checked again before each call, since any listener may remove others.
 */
#include "platform/touch_router.h"

#include <algorithm>
#include <utility>

namespace kovelta {

void touch_router::gesture::follow(point at) {
  last = at;
  // Once strayed, a gesture stays so: coming back to the start does not make it a tap again.
  strayed = strayed || squared_distance(start, at) > tap_radius * tap_radius;
}

void touch_router::down(point at) {
  // A gesture that is still open is cancelled before a new one begins.
  cancel();
  const auto hits = hits_at(at);
  gesture& current = gesture_.emplace(gesture{.start = at, .last = at});
  const auto tap_target = std::ranges::find_if(hits, &node::takes_taps_);
  if (tap_target != hits.end()) current.tap_target = *tap_target;

  for (const auto& hit : hits) {
    if (!hit->touch_listener_ || !is_on_show(*hit)) continue;
    // Added before the call, so that the listener which keeps the touch also gets the later
    // events.
    current.listeners.push_back(hit);
    const touch_listener listener = hit->touch_listener_;  // It may replace itself.
    if (listener({touch_phase::began, at, clock_.uptime()})) break;
  }
}

void touch_router::move(point at) {
  if (!gesture_ || gesture_->interrupted) return;
  gesture_->follow(at);
  deliver(*gesture_, touch_phase::moved);
}

void touch_router::up(point at) {
  // After an interruption the listeners still on show are told of a cancellation, not of a
  // release.
  if (!gesture_ || gesture_->interrupted) return cancel();
  gesture_->follow(at);
  // What stays behind only learns of an interruption, and tells nobody if a listener throws.
  const gesture released = std::exchange(*gesture_, {.strayed = true});
  const auto target = released.strayed ? nullptr : released.tap_target.lock();
  const auto tapped = [&] { return target && target->tap_action_ && is_on_show(*target); };

  deliver(released, touch_phase::ended, tapped());
  const bool interrupted = gesture_->interrupted;
  gesture_.reset();
  // Asked again, because a listener may have hidden the target or taken its action away. The
  // action runs as a copy, as it may replace itself.
  if (!interrupted && tapped()) action(target->tap_action_)();
}

void touch_router::cancel() {
  // Emptied before delivery, so a listener that cancels again finds no gesture.
  if (const auto cancelled = std::exchange(gesture_, std::nullopt)) {
    deliver(*cancelled, touch_phase::cancelled);
  }
}

void touch_router::interrupt() {
  if (gesture_) gesture_->interrupted = true;
}

std::vector<std::shared_ptr<node>> touch_router::hits_at(point at) const {
  std::vector<std::shared_ptr<node>> hits;
  root_.collect_hits(at, hits);
  return hits;
}

bool touch_router::is_on_show(const node& target) const {
  const node* ancestor = &target;
  while (ancestor->parent_ != nullptr && ancestor->opacity_ > 0) ancestor = ancestor->parent_;
  // The climb halts at a fully transparent node or at the top of a detached tree, and neither is
  // the root.
  return ancestor == &root_;
}

// Listeners of the same gesture do not cover one another; a listening node from outside it hides
// whatever comes after it.
bool touch_router::is_under_finger(const node& target, const gesture& current) const {
  for (const auto& hit : hits_at(current.last)) {
    if (hit.get() == &target) return true;
    const bool in_gesture = std::ranges::any_of(
        current.listeners, [&](const auto& listener) { return listener.lock() == hit; });
    if (hit->touch_listener_ && !in_gesture) return false;  // The finger slid onto another control.
  }
  return false;
}

void touch_router::deliver(const gesture& current, touch_phase phase, bool taps_a_control) const {
  const touch_event touch{phase, current.last, clock_.uptime(), taps_a_control};
  for (const auto& entry : current.listeners) {
    const auto target = entry.lock();
    if (!target || !target->touch_listener_ || !is_on_show(*target)) continue;
    // A cancellation must reach listeners that the finger has left, or they would go on waiting
    // for an end.
    const bool anywhere = target->keeps_touch_ || phase == touch_phase::cancelled;
    if (!anywhere && !is_under_finger(*target, current)) continue;
    const touch_listener listener = target->touch_listener_;  // It may replace itself.
    if (listener(touch)) return;
  }
}

}  // namespace kovelta
