/*
 * Queues alerts so that the host shows one at a time; the front entry is the one on show until it
 * is answered.
 */
#include "platform/alerts.h"

namespace kovelta {

void alert_queue::raise(alert raised, listener answered) {
  touches_.interrupt();
  waiting_.push_back({std::move(raised), std::move(answered)});
  if (waiting_.size() == 1) host_.show(waiting_.front().shown);
}

void alert_queue::answer(int button) {
  if (waiting_.empty()) return;
  // Moved out before the entry is destroyed and called last, so that a listener can itself raise
  // an alert.
  const listener answered = std::move(waiting_.front().answered);
  waiting_.pop_front();
  if (!waiting_.empty()) host_.show(waiting_.front().shown);
  if (answered) answered(button);
}

}  // namespace kovelta
