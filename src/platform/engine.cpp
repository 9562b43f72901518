/*
 * Turns each call from the host into one event. Screen input goes through run_input(), which drops
 * it while an alert shows; the rest goes straight to run_event(), which also handles file failures
 * and tidies up.
 */
#include "platform/engine.h"

namespace kovelta {

engine::engine(const host& services)
    : timers(services.clock),
      display(services.metrics, services.shipped, timers),
      root(display),
      touches(root, services.clock),
      alerts(services.alerts, touches),
      field(services.field),
      scenes(display, root, touches) {}

void engine::touch_down(point at) {
  run_input([&] { touches.down(at); });
}

void engine::touch_move(point at) {
  run_input([&] { touches.move(at); });
}

void engine::touch_up(point at) {
  // Also under an alert, which has interrupted the gesture: its listeners learn that it is over.
  run_event([&] { touches.up(at); });
}

void engine::touch_cancel() {
  run_event([&] { touches.cancel(); });
}

bool engine::press_key(key_event event) {
  // Stays true when an alert keeps the listener from running, so the host takes the key as
  // handled.
  bool handled = true;
  run_input([&] { handled = key_listener && key_listener(event); });
  return handled;
}

void engine::answer_alert(int button) {
  run_event([&] { alerts.answer(button); });
}

void engine::field_focus_changed(bool focused) {
  run_input([&] { field.focus_changed(focused); });
}

void engine::field_edited(const field_edit& edit) {
  run_event([&] { alerts.is_showing() ? field.refuse(edit) : field.edited(edit); });
}

void engine::field_submitted() {
  run_input([&] { field.submitted(); });
}

void engine::tick() {
  // Each due timer is an event of its own, so a file_error that the listener takes does not stop
  // the timers after it.
  timers.run_due([this](const action& due) { run_event(due); });
}

void engine::run_input(const action& handler) {
  if (!alerts.is_showing()) run_event(handler);
}

void engine::run_event(const action& handler) {
  try {
    if (event_start_listener) event_start_listener();
    handler();
  } catch (const file_error& error) {
    if (!file_failure_listener) throw;
    file_failure_listener(error);
  }
  // Reached after a failure that the listener took as well, but not when an exception leaves this
  // function.
  display.free_retired();
  field.update_host();
}

}  // namespace kovelta
