/*
 * Takes the time from the difference between two clock readings and not from counted frames, so
 * late or missed frames do not make it drift. tick_ alone tells whether it runs, and starting and
 * stopping change the timer, the display light and the label together.
 */
#include "training/stopwatch.h"

#include <algorithm>

#include "common/durations.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

// From the centre of the panel.
constexpr point display_offset{0, -32};
constexpr point start_stop_offset{-61, 42};
constexpr point reset_offset{61, 42};

text_node& add_control(group& panel, std::string_view label, point centre, action tapped) {
  panel.add_rect(centred(centre).box_of({113, 50}), palette::dark_teal).on_tap(std::move(tapped));
  return panel.add_text(label, centred(centre), {.size = 22});
}

}  // namespace

stopwatch::stopwatch(context& app, group& panel, const rect& box)
    : app_(app),
      display_(panel.add_text("", centred(box.centre() + display_offset),
                              {.size = 56, .align = alignment::centre, .width = 240})),
      start_stop_(add_control(panel, "", box.centre() + start_stop_offset,
                              [this] { startstopfunction(); })) {
  add_control(panel, "RESET", box.centre() + reset_offset, [this] { resettimerfunction(); });
  // Fills in the figures and the button label, both empty until now.
  resettimerfunction();
}

void stopwatch::resettimerfunction() {
  // The timer is stopped first, so that no later frame writes the old time over the zero.
  stoptimerfunction();
  show(0s);
}

void stopwatch::startstopfunction() {
  tick_.running() ? stoptimerfunction() : starttimerfunction();
}

void stopwatch::starttimerfunction() {
  started_ = app_.device.clock.now();
  // Stopping leaves elapsed_ as it was, so the next start goes on from there. Stopped at 40
  // seconds, it shows 45 after 5 more.
  carried_ = elapsed_;
  tick_ = app_.events.timers.every_frame([this] { updatestopwatchfunction(); });
  lit_.emplace(app_.device.idle);
  start_stop_.set_text("STOP");
}

void stopwatch::stoptimerfunction() {
  tick_.cancel();
  lit_.reset();
  start_stop_.set_text("START");
}

void stopwatch::updatestopwatchfunction() {
  // If the clock is set back to before the start, the difference counts as zero and the display
  // falls no lower than carried_.
  show(carried_ + std::max(app_.device.clock.now() - started_, 0s));
}

void stopwatch::show(std::chrono::seconds elapsed) {
  elapsed_ = elapsed;
  display_.set_text(durationtext(elapsed, duration_form::padded));
}

}  // namespace kovelta
