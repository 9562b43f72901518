#include <algorithm>
#include <map>

#include "common/text.h"
#include "whole_app/walk_test.h"

// Walks over every screen and control while one file, from some read on, cannot be read at all:
// for each read of each walk in turn, its file stays unreadable from that read on. Until the first
// alert every screen is that of the walk without a fault. After its OK the alert comes back by
// itself only where the event saved a change that the next screen must show, or where the first
// screen at launch cannot be read; and then, once the file reads, OK shows that screen. Elsewhere
// one OK ends it: nothing is written, the screen on show stays, and the back key acts as it would
// with the file readable, or tells once.

namespace kovelta {
namespace {

using namespace fault_walks;

/// What home, the first screen at launch, cannot be shown without: besides the journal, the profile
/// and the header and history of plan 1, which the profile has home show first.
bool launch_needs(const std::string& file) {
  return file == "journal" || file == "myfile.txt" || file == "plan1.txt" || file == "plan1log.txt";
}

/// Whether `after` holds more than `before` did, an emptied done file aside: that is what begins a
/// training, and no screen on show depends on it.
bool saved_a_change(file_map before, file_map after) {
  constexpr const char* done_file = "doneexercises.txt";
  if (after.contains(done_file) && after.at(done_file).empty()) {
    before.erase(done_file);
    after.erase(done_file);
  }
  return before != after;
}

bool is_failure(std::string_view message) {
  return message == read_failure || message == save_failure;
}

class lasting_faults : public walk_test {
 protected:
  /// Takes the walk while the file of the read after `healthy_reads` stays unreadable; empty where
  /// all holds.
  std::string walk_while_worn(const touches& walk, const walk_record& healthy, int healthy_reads) {
    disk.mend();
    disk.files = two_plans();
    disk.wear_out_after(healthy_reads);
    file_map before = disk.files;
    launch_to_splash();
    for (std::size_t taken = 0;; ++taken) {
      if (is_failure(alert_message())) return judge_first_alert(walk, healthy, taken, before);
      if (const std::string shown = display_of(*this); shown != healthy.shown[taken]) {
        return concat({"before any alert, after ", event_name(walk, taken), ":\n", shown,
                       "instead of\n", healthy.shown[taken]});
      }
      if (taken == walk.size()) return "";
      before = disk.files;
      (*walk[taken].action)(*this);
    }
  }

  /// How many reads the walk makes without a fault, from the launch on.
  int reads_of(const touches& walk) {
    disk.mend();
    disk.files = two_plans();
    disk.wear_out_after(-1);
    launch_to_splash();
    for (const auto& each : walk) (*each.action)(*this);
    return disk.reads();
  }

 private:
  static std::string event_name(const touches& walk, std::size_t taken) {
    return taken == 0 ? "the launch" : walk[taken - 1].of->name;
  }

  /// The alert on show is the first, raised by the event after `taken` steps of the walk. `before`
  /// holds the files as that event began.
  std::string judge_first_alert(const touches& walk, const walk_record& healthy, std::size_t taken,
                                const file_map& before) {
    const std::string name = concat({event_name(walk, taken), " with ", disk.worn(), " worn"});
    const std::string told = alert_message();
    const bool changed = saved_a_change(before, disk.files);
    if (told == save_failure && disk.files != before) return name + ": a failed save wrote";

    answer("OK");
    if (alert_message() == told) {
      const bool at_launch = taken <= 1;  // The splash, and home after it.
      if (!changed && !(at_launch && launch_needs(disk.worn()))) {
        return name + ": the alert comes back, although nothing was written";
      }
      disk.mend();
      answer("OK");
      if (const std::string shown = display_of(*this); shown != healthy.shown[taken]) {
        return concat(
            {name, ": once the file reads,\n", shown, "instead of\n", healthy.shown[taken]});
      }
      return "";
    }
    if (!alert_message().empty()) return concat({name, ": then ", alert_message()});

    // One OK has ended it. Where nothing was written the screen on show stays; where a change
    // held, the screen that it leads to shows; or the screen offers another try.
    if (taken == 0) return name + ": the launch goes on without a screen";
    if (shows("Try again")) return judge_back_key(walk, std::nullopt, name);
    const std::string shown = display_of(*this);
    const std::vector<std::size_t> states =
        changed ? std::vector{taken} : std::vector{taken - 1, intent_start(walk, taken - 1), taken};
    const auto state = std::ranges::find_if(
        states, [&](std::size_t each) { return shown == healthy.shown[each]; });
    if (state == states.end()) {
      return concat({name, ": after OK,\n", shown, "instead of\n", healthy.shown[taken - 1]});
    }
    return judge_back_key(walk, *state, name);
  }

  /// With the file still worn, the back key acts as it would on the screen of `state` steps with
  /// the file readable, or tells once and leaves the screen as it was.
  std::string judge_back_key(const touches& walk, std::optional<std::size_t> state,
                             const std::string& name) {
    const std::string shown = display_of(*this);
    const file_map before = disk.files;
    back();
    if (is_failure(alert_message())) {
      answer("OK");
      if (is_failure(alert_message()) && !saved_a_change(before, disk.files)) {
        return name + ": after the back key, the alert comes back";
      }
      if (!saved_a_change(before, disk.files) && display_of(*this) != shown) {
        return concat(
            {name, ": after the back key's alert,\n", display_of(*this), "instead of\n", shown});
      }
      return "";
    }
    if (!state) return "";
    if (const std::string after = display_of(*this); after != back_without_fault(walk, *state)) {
      return concat({name, ": the back key gives\n", after, "instead of\n",
                     back_without_fault(walk, *state)});
    }
    return "";
  }

  /// What the back key shows after `taken` steps of the walk without a fault.
  const std::string& back_without_fault(const touches& walk, std::size_t taken) {
    auto [known, added] = backs_.try_emplace({walk.front().action, taken});
    if (!added) return known->second;
    start();
    for (std::size_t done = 0; done < taken; ++done) (*walk[done].action)(*this);
    back();
    known->second = display_of(*this);
    return known->second;
  }

  /// By the walk's first touch, which the walks keep in one place while they last.
  std::map<std::pair<const touch*, std::size_t>, std::string> backs_;
};

TEST_F(lasting_faults, hold_the_user_only_where_a_saved_change_or_home_at_launch_needs_the_file) {
  int runs = 0;
  for (const std::vector<intent>& walk : walks()) {
    const auto touches = touches_of(walk);
    const walk_record healthy = walk_without_fault(touches);
    const int reads = reads_of(touches);
    for (int healthy_reads = 0; healthy_reads < reads; ++healthy_reads) {
      SCOPED_TRACE(testing::Message() << walk.at(1).name << ", read " << healthy_reads + 1);
      try {
        EXPECT_EQ(walk_while_worn(touches, healthy, healthy_reads), "");
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      ++runs;
    }
  }
  EXPECT_GT(runs, 300);
}

}  // namespace
}  // namespace kovelta
