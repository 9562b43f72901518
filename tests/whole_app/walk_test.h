#pragma once

#include "support/fault_walks.h"
#include "support/screen_test.h"

namespace kovelta {

/// What a walk shows before its first touch and after each, and the files at its end.
struct walk_record {
  std::vector<std::string> shown;
  file_map files;
};

/// Takes the walks over the files of two plans.
class walk_test : public screen_test {
 protected:
  using touches = std::vector<fault_walks::touch_in_walk>;

  walk_record walk_without_fault(const touches& walk) {
    walk_record record;
    start();
    record.shown.push_back(fault_walks::display_of(*this));
    for (const auto& each : walk) {
      (*each.action)(*this);
      record.shown.push_back(fault_walks::display_of(*this));
    }
    record.files = files_settled();
    return record;
  }

  /// What the files hold, once a launch has settled a change that the store left to tidy up.
  file_map files_settled() {
    launch();
    return disk.files;
  }

  void start() {
    disk.mend();
    disk.files = fault_walks::two_plans();
    launch_to_splash();
  }
};

}  // namespace kovelta
