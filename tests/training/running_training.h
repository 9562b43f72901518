#pragma once

#include "support/screen_test.h"

namespace kovelta {

/// Stands on the overview of a training that has just begun.
class running_training : public screen_test {
 protected:
  void start(const std::string& routine) {
    launch_with_plan({routine, sample::running()});
    tap("menustart.png");
    tap("startbutton.png");
  }

  /// The same, and on to the logging of the first exercise.
  void start_logging(const std::string& routine) {
    start(routine);
    open_first_row();
  }

  void open_first_row() {
    tap(point{60, 100});
    wait(300ms);
  }

  void press_done() {
    tap("checkvalge.png");
    wait(300ms);
  }

  void enter(std::string_view box, std::string_view number, std::size_t index = 0) {
    tap(box, index);
    enter_number(number);
  }

  std::size_t running_timers() { return phone().events().timers.running_timers(); }
};

}  // namespace kovelta
