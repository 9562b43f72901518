#include "common/text.h"
#include "whole_app/walk_test.h"

// Walks over every screen and control with one read failing at a time. After the alert's OK the
// user does the same again, if the screen shows that nothing happened; from then on the screens and
// the files must be those of the same walk without a fault.

namespace kovelta {
namespace {

using namespace fault_walks;

class read_faults : public walk_test {
 protected:
  /// Where the walk, with the failure answered, first differs from one without a fault; empty
  /// where it does not. The user does again what shows as undone, the touch or else its intent,
  /// and then the files must be as they were before it.
  std::string go_on_after_fault(const touches& walk, std::size_t faulty, const walk_record& healthy,
                                const file_map& before_touch, const file_map& before_intent) {
    // A read that fails within a save fails the save; one that the store needs only to tidy up
    // after a change is its own business.
    const std::string told = alert_message();
    const bool told_failure = told == save_failure || told == read_failure;
    if (told == save_failure && disk.files != before_touch) return "a failed save wrote";
    if (told_failure) answer("OK");
    // What a screen offers in place of what failed.
    if (shows("Try again")) tap("Try again");
    const std::string shown = display_of(*this);
    const std::size_t intent_begins = intent_start(walk, faulty);
    std::size_t resume = faulty + 1;
    if (!told_failure) {
      if (shown != healthy.shown[faulty + 1]) return "an untold failure:\n" + shown;
    } else if (shown == healthy.shown[faulty]) {
      if (disk.files != before_touch) return "the screen is as before the touch, but not the files";
      resume = faulty;
    } else if (shown == healthy.shown[intent_begins]) {
      if (disk.files != before_intent) return "the screen is as before, but not the files";
      resume = intent_begins;
    } else if (shown != healthy.shown[faulty + 1]) {
      return concat({"after OK:\n", shown, "instead of\n", healthy.shown[faulty + 1]});
    }
    for (std::size_t next = resume; next < walk.size(); ++next) {
      (*walk[next].action)(*this);
      if (const std::string later = display_of(*this); later != healthy.shown[next + 1]) {
        return concat(
            {"after ", walk[next].of->name, ":\n", later, "instead of\n", healthy.shown[next + 1]});
      }
    }
    return files_settled() == healthy.files ? "" : "the files differ";
  }
};

TEST_F(read_faults, leave_the_screens_and_files_as_a_walk_without_one_once_the_user_goes_on) {
  int faults = 0;
  for (const std::vector<intent>& walk : walks()) {
    const auto touches = touches_of(walk);
    const walk_record healthy = walk_without_fault(touches);
    for (std::size_t faulty = 0; faulty < touches.size(); ++faulty) {
      for (int reads_before = 0;; ++reads_before) {
        SCOPED_TRACE(testing::Message() << touches[faulty].of->name << ", touch " << faulty
                                        << ", read " << reads_before + 1);
        start();
        file_map before_intent;
        for (std::size_t done = 0;; ++done) {
          if (done == intent_start(touches, faulty)) before_intent = disk.files;
          if (done == faulty) break;
          (*touches[done].action)(*this);
        }
        const file_map before_touch = disk.files;
        disk.fail_read_after(reads_before);
        (*touches[faulty].action)(*this);
        const bool failed = disk.has_failed();
        disk.mend();
        if (!failed) break;
        ++faults;
        try {
          EXPECT_EQ(go_on_after_fault(touches, faulty, healthy, before_touch, before_intent), "");
        } catch (const std::exception& error) {
          ADD_FAILURE() << error.what();
        }
      }
    }
  }
  EXPECT_GT(faults, 100);
}

}  // namespace
}  // namespace kovelta
