/*
 * Moves between screens and recovers when files fail in the middle of an event. The start listener
 * notes the named values and the count of saved changes; comparing that count later tells whether
 * the event has saved anything. If it has not, the event can be undone by putting the values back.
 * If it has, the screen on show is out of date, so the step is offered again through an alert
 * until its files can be read.
 */
#include "app/context.h"

#include <utility>

namespace kovelta {
namespace {

constexpr const char* alert_title = "Alert";
constexpr const char* unsaved_message = "Could not save your data.";
constexpr const char* unread_message = "Could not read your data.";

}  // namespace

context::context(const host& services, scene_builder build)
    : device(services),
      files(services.documents),
      web(services.usage),
      game(services.usage),
      events(services),
      build_(build) {
  events.event_start_listener = [this] {
    run_at_start_ = run;
    saved_at_start_ = files.saved_count();
  };
}

void context::go_to(scene_name next) {
  show_built([this, next] {
    events.scenes.replace(name_of(next), [&] { return build_(*this, next); });
    run.levelname = next;
  });
}

void context::open_above(scene_name next) {
  show_built([this, next] {
    events.scenes.push(name_of(next), [&] { return build_(*this, next); });
    // With `plan` on show, opening `select` leaves `beneath_` at `plan` and `levelname` at
    // `select`; go_back() then restores `plan`.
    beneath_ = std::exchange(run.levelname, next);
  });
}

void context::show_built(const action& step) {
  const globals before = run;
  try {
    step();
  } catch (const read_error& error) {
    // With nothing saved, the old screen still holds true, so the error goes on and ends the
    // event.
    if (!saved_since_start()) throw;
    // Back to the values from just before the step, not from the event's start, so that what the
    // handler set after saving is kept.
    run = before;
    retry_on_ok(error, [this, before, step] {
      // A failed attempt may have changed the named values while building, so each new one starts
      // from the same copy.
      run = before;
      step();
    });
  }
}

void context::go_back() {
  events.scenes.pop();
  run.levelname = beneath_;
  // The screen beneath catches up with what was saved above it, once the files read. Where
  // nothing was, it is right as it is.
  if (saved_since_start()) keep_trying([this] { events.scenes.uncover(); });
}

void context::tell(std::string message, std::string button) {
  events.alerts.raise({alert_title, std::move(message), {std::move(button)}});
}

void context::ask(std::string question, std::string confirmation, action confirmed) {
  events.alerts.raise({alert_title, std::move(question), {std::move(confirmation), "Cancel"}},
                      [confirmed = std::move(confirmed)](int button) {
                        // Buttons count from 1, so 2 is "Cancel", which does nothing more.
                        if (button == 1) confirmed();
                      });
}

void context::fail(const file_error& error) {
  if (!saved_since_start()) {
    // Whether an overlay is open belongs to the screen on show, which has settled it already.
    const bool back_key_acts = run.backboolean;
    // The whole of `run` is overwritten, which is why `backboolean` is copied out first and put
    // back after.
    run = run_at_start_;
    run.backboolean = back_key_acts;
  }
  report(error);
}

void context::report(const file_error& error, action answered) {
  device.console.print(error.what());
  // Any file error that is not a read_error is told as a failure to save.
  const bool unread = dynamic_cast<const read_error*>(&error) != nullptr;
  events.alerts.raise({alert_title, unread ? unread_message : unsaved_message, {"OK"}},
                      [answered = std::move(answered)](int /*button*/) {
                        if (answered) answered();
                      });
}

void context::keep_trying(action step) {
  try {
    step();
  } catch (const read_error& error) {
    retry_on_ok(error, std::move(step));
  }
}

void context::retry_on_ok(const read_error& error, action step) {
  // Another failure is caught in keep_trying(), which raises a new alert, so each press of OK
  // makes one attempt.
  report(error, [this, step = std::move(step)] { keep_trying(step); });
}

void context::track_screen(std::string_view name) {
  web.start("Kovelta", device.keys.tracking_id);
  web.record_screen(name);
}

void context::track_press(std::string_view label) {
  web.record_event("userAction", "button press", label);
}

}  // namespace kovelta
