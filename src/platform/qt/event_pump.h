#pragma once

#include <QTimer>

#include <deque>
#include <functional>

#include "platform/engine.h"

namespace kovelta {

/// The one way from Qt into the engine. It delivers events one at a time, wakes the engine when its
/// timers are due, and asks for a repaint when the display has changed, at most once a frame.
class event_pump : pinned {
 public:
  using event = std::function<void(engine&)>;

  /// Events reach an engine for as long as this lives; before and after they are dropped.
  class [[nodiscard]] connection : pinned {
   public:
    connection(event_pump& pump, engine& target);
    ~connection();

   private:
    event_pump& pump_;
  };

  event_pump(const clock_source& time, action repaint);

  /// At once; but what Qt reports during an event waits until that one is over.
  void deliver(event next);

  void draw(const canvas& target) const;

 private:
  void plan_ahead();

  const clock_source& clock_;
  action repaint_;
  engine* engine_ = nullptr;
  std::deque<event> events_;  ///< The one being handled, and those that wait for it.
  bool repaint_wanted_ = false;
  milliseconds next_frame_{};
  QTimer wakeup_;
};

}  // namespace kovelta
