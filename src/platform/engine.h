#pragma once

#include <functional>
#include <optional>

#include "platform/alerts.h"
#include "platform/host.h"
#include "platform/scene_stack.h"
#include "platform/text_field.h"

namespace kovelta {

enum class key { back, other };
enum class key_phase { down, up };

struct key_event {
  key name = key::other;
  key_phase phase = key_phase::down;
};

/// Where a host meets the app. Each call of the host's is one event, handled to its end; the host
/// makes none from within another. After any of them it should look at take_repaint_request() and
/// next_wakeup().
class engine : pinned {
 public:
  explicit engine(const host& services);

  // For the host. While an alert shows, the screen takes no input.

  void touch_down(point at);
  void touch_move(point at);
  void touch_up(point at);
  void touch_cancel();

  /// Whether the key was handled.
  bool press_key(key_event event);

  /// `button` counts from 1; 0 is an alert dismissed without one.
  void answer_alert(int button);

  void field_focus_changed(bool focused);
  void field_edited(const field_edit& edit);
  void field_submitted();

  /// Runs the timers and transitions that are due.
  void tick();

  /// The uptime at which tick() is next needed; nothing while all is still.
  std::optional<milliseconds> next_wakeup() const { return timers.next_due(); }

  /// Whether the display has changed since this was last asked.
  bool take_repaint_request() { return display.take_repaint_request(); }

  void draw(const canvas& target) const { root.draw(target, {}); }

  // For the app.

  /// Runs one event. A file_error ends it and goes to `file_failure_listener`.
  void run_event(const action& handler);

  std::function<bool(key_event)> key_listener;
  std::function<void(const file_error&)> file_failure_listener;
  /// Runs as each event begins.
  std::function<void()> event_start_listener;

  scheduler timers;
  stage display;
  group root;
  touch_router touches;
  alert_queue alerts;
  text_field field;
  scene_stack scenes;

 private:
  void run_input(const action& handler);
};

}  // namespace kovelta
