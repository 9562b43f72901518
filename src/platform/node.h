#pragma once

#include <memory>
#include <vector>

#include "platform/action.h"
#include "platform/figures.h"
#include "platform/scheduler.h"
#include "platform/touch.h"

namespace kovelta {

class group;
class stage;

/// A display object. Its group owns it; a reference to it is good until the end of the event in
/// which it is removed. A setter given the value that it already has causes no repaint.
class node : public std::enable_shared_from_this<node>, pinned {
 public:
  node(stage& shared, placement place, extent size) : stage_(shared), place_(place), size_(size) {}
  virtual ~node() = default;

  /// Its bounds within its group.
  rect box() const { return place_.box_of(size_); }

  /// Where its reference point lies within its group. Moving it ends a running slide.
  point position() const { return place_.at; }
  node& move_to(point at);
  node& set_y(double y) { return move_to({position().x, y}); }
  void slide_to_y(double y, milliseconds duration);

  /// At opacity 0 it is hidden and takes no touches or taps.
  node& set_opacity(double opacity);
  node& set_shown(bool shown) { return set_opacity(shown ? 1 : 0); }

  void to_front();
  void remove();

  // A node has one listener for touches and one for taps; taking one kind never blocks the other.

  /// Hears a touch that began on it for as long as the finger is on it.
  node& on_touch(touch_listener listener);
  /// Takes every phase of a touch that began on it, wherever the finger goes.
  node& on_drag(std::function<void(const touch_event&)> listener);
  /// Takes a touch and acts when it ends on it. `on_each_phase` runs first, in every phase.
  node& on_release(action released, action on_each_phase = {});
  node& on_tap(action tapped);
  node& on(trigger kind, action run);

  /// Takes such events and does nothing, so that what lies beneath does not get them.
  node& stop_touches();
  node& stop_taps();

  /// What a node takes over from the groups above it.
  struct inherited {
    point offset;
    double opacity = 1;
  };
  void draw(const canvas& target, inherited above) const;

 protected:
  stage& shared_stage() const { return stage_; }
  void resize(extent size) { size_ = size; }

  /// `own` includes this node's opacity, but not its position.
  virtual void draw_self(const canvas& /*target*/, inherited /*own*/) const {}

  /// Adds the shown nodes at a point within this node's group, the topmost first.
  virtual void collect_hits(point at, std::vector<std::shared_ptr<node>>& hits);

 private:
  friend class group;
  friend class touch_router;

  void set_position(point at);

  stage& stage_;
  group* parent_ = nullptr;
  placement place_;
  extent size_;
  double opacity_ = 1;
  timer slide_;

  touch_listener touch_listener_;
  bool keeps_touch_ = false;
  bool takes_taps_ = false;
  action tap_action_;
};

}  // namespace kovelta
