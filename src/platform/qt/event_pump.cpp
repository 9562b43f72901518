/*
 * Runs events on the connected engine one at a time, then plans the next repaint and wakeup with a
 * single timer.
 */
#include "platform/qt/event_pump.h"

#include <algorithm>

namespace kovelta {

event_pump::connection::connection(event_pump& pump, engine& target) : pump_(pump) {
  pump_.engine_ = &target;
  pump_.plan_ahead();
}

event_pump::connection::~connection() {
  pump_.engine_ = nullptr;
}

event_pump::event_pump(const clock_source& time, action repaint)
    : clock_(time), repaint_(std::move(repaint)) {
  wakeup_.setSingleShot(true);
  wakeup_.setTimerType(Qt::PreciseTimer);
  wakeup_.callOnTimeout([this] { deliver(&engine::tick); });
}

void event_pump::deliver(event next) {
  if (engine_ == nullptr) return;
  events_.push_back(std::move(next));
  // An event stays queued while it runs, so a larger queue means that this call came from inside
  // one. The outer loop will run the new event.
  if (events_.size() > 1) return;
  for (; !events_.empty(); events_.pop_front()) events_.front()(*engine_);
  plan_ahead();
}

void event_pump::draw(const canvas& target) const {
  if (engine_ != nullptr) engine_->draw(target);
}

void event_pump::plan_ahead() {
  const milliseconds now = clock_.uptime();
  if (engine_->take_repaint_request()) repaint_wanted_ = true;
  if (repaint_wanted_ && now >= next_frame_) {
    repaint_wanted_ = false;
    next_frame_ = now + frame_interval;
    repaint_();
  }

  std::optional<milliseconds> due = engine_->next_wakeup();
  // An early repaint waits for its frame: with next_frame_ at 100, now at 90 and nothing due
  // sooner, the timer runs for 10 milliseconds.
  if (repaint_wanted_) due = std::min(due.value_or(next_frame_), next_frame_);
  if (due) {
    wakeup_.start(std::max(*due - now, milliseconds::zero()));
  } else {
    wakeup_.stop();
  }
}

}  // namespace kovelta
