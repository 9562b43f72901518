#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/touch_router.h"

namespace kovelta {

struct alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// Shows native alerts.
class alert_host : pinned {
 public:
  virtual ~alert_host() = default;

  /// Returns at once. The host answers later through engine::answer_alert(), and is not asked to
  /// show another alert before that.
  virtual void show(const alert& shown) = 0;
};

/// Shows alerts one at a time, in the order in which they were raised.
class alert_queue {
 public:
  /// Receives the button pressed, counted from 1, or 0 when the alert was dismissed.
  using listener = std::function<void(int button)>;

  alert_queue(alert_host& native, touch_router& touches) : host_(native), touches_(touches) {}

  void raise(alert raised, listener answered = {});
  void answer(int button);
  bool is_showing() const { return !waiting_.empty(); }

 private:
  struct entry {
    alert shown;
    listener answered;
  };

  alert_host& host_;
  touch_router& touches_;
  std::deque<entry> waiting_;
};

}  // namespace kovelta
