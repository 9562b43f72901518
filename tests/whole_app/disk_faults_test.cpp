#include <set>

#include "support/screen_test.h"
#include "support/tour.h"

// Each file operation of a change is made to fail in turn, and the app to die at each in turn.

namespace kovelta {
namespace {

struct saving_action {
  const char* name;
  /// From home to where one more touch saves.
  void (*prepare)(phone_user&);
  void (*save)(phone_user&);
};

void log_one_exercise(phone_user& user) {
  user.tap(point{70, 105});
  user.tap("checkvalge.png");
  user.back();
}

void finish(phone_user& user) {
  user.tap("finishnew.png");
  if (user.offers("Yes")) user.answer("Yes");
}

constexpr saving_action actions[] = {
    {"finishing_a_training",
     [](phone_user& user) {
       user.tap("menustart.png");
       user.tap("startbutton.png");
       log_one_exercise(user);
     },
     finish},
    {"adding_a_past_training",
     [](phone_user& user) {
       for (const char* label : {"menustart.png", "calendarnew.png", "10", "menuadd.png"}) {
         user.tap(label);
       }
       user.tap("Routine 2");
       log_one_exercise(user);
     },
     finish},
    {"converting_units",
     [](phone_user& user) {
       for (const char* label : {"menuprofile.png", "Units", "Imperial"}) user.tap(label);
     },
     [](phone_user& user) {
       user.tap("checkvalge.png");
       if (user.alert_message().starts_with("When changing")) user.answer("Continue");
     }},
    {"deleting_a_plan", [](phone_user& user) { user.tap("menustart.png"); },
     [](phone_user& user) {
       user.tap("deletenew.png");
       user.answer("Yes");
     }},
    {"deleting_a_routine",
     [](phone_user& user) {
       for (const char* label : {"menustart.png", "editnew.png", "deletenew.png"}) user.tap(label);
     },
     [](phone_user& user) { user.tap("Routine one"); }},
};

class disk_faults : public screen_test, public testing::WithParamInterface<saving_action> {
 protected:
  void SetUp() override {
    start_["plan2.txt"] = sample::header("Second");
    start_["plan2day1.txt"] = sample::running();
    start_["plan2log.txt"] = sample::training(sample::today) + sample::running();
    prepare();
    before = disk.files;
    GetParam().save(*this);
    after = disk.files;
    ASSERT_NE(after, before);
  }

  /// Whether the user was told of the failure, as a failed read or a failed save as it was.
  bool tells_failure() {
    return alert_message() == (disk.first_failure_read() ? read_failure : save_failure);
  }

  /// Whether the user was told of a failure that left the action undone, on the screen where it
  /// began. A read that failed once the change was saved is tried again on OK.
  bool refused() {
    if (!tells_failure()) return false;
    answer("OK");
    return scene() == saving_scene_ && alert_message().empty();
  }

  /// Whether the action got as far as the failure.
  bool save_with_failure(int healthy, int failing) {
    prepare();
    disk.fail_after(healthy, failing);
    GetParam().save(*this);
    const bool failed = disk.has_failed();
    disk.mend();
    return failed;
  }

  file_map after_restart() {
    launch();
    return disk.files;
  }

  file_map before;
  file_map after;

 private:
  void prepare() {
    disk.files = start_;
    launch();
    GetParam().prepare(*this);
    saving_scene_ = scene();
    disk.flush();
  }

  file_map start_ = seasoned_user(assets, 3);
  std::string saving_scene_;
};

TEST_P(disk_faults, a_failure_is_told_and_changes_nothing_or_else_the_change_is_whole) {
  for (const int failing : {1, memory_disk::for_ever}) {
    for (int healthy = 0; save_with_failure(healthy, failing); ++healthy) {
      SCOPED_TRACE(testing::Message() << failing << " failing after " << healthy);
      const bool undone = refused();
      EXPECT_EQ(after_restart(), undone ? before : after);
    }
  }
}

TEST_P(disk_faults, a_second_try_saves_exactly_once_and_for_good) {
  int failures_told = 0;
  for (int healthy = 0; save_with_failure(healthy, 1); ++healthy) {
    SCOPED_TRACE(healthy);
    if (tells_failure()) ++failures_told;
    if (refused()) GetParam().save(*this);
    disk.cut_power();
    EXPECT_EQ(after_restart(), after);
  }
  EXPECT_GT(failures_told, 3);
}

TEST_P(disk_faults, a_change_cut_short_is_whole_or_absent_after_a_restart) {
  for (const bool power_cut : {false, true}) {
    for (int healthy = 0; save_with_failure(healthy, memory_disk::for_ever); ++healthy) {
      SCOPED_TRACE(testing::Message() << "killed after " << healthy << ", power cut " << power_cut);
      if (power_cut) disk.cut_power();
      EXPECT_THAT(after_restart(), testing::AnyOf(before, after));
    }
  }
}

using unreadable_files = screen_test;

TEST_F(unreadable_files, leave_the_screen_on_show_as_it_was_until_they_read) {
  const file_map healthy = seasoned_user(assets, 12);
  const std::set<std::string> needs_no_file{"generateplan", "custom", "cal_empty"};
  const auto stops = tour();
  for (auto target = stops.begin() + 1; target != stops.end(); ++target) {
    if (!target->is_first_sight()) continue;
    SCOPED_TRACE(target->name);
    disk.files = healthy;
    launch_to_splash();
    for (auto stop = stops.begin(); stop != target; ++stop) stop->reach(*this);

    const std::string shown = scene();
    const auto drawn = labels();
    const file_map files = disk.files;
    // An alert answered on the way is raised again by the step before.
    const bool answers_alert = phone().shown_alert().has_value();
    for (const auto& file : disk.files) disk.unreadable.insert(file.first);
    target->reach(*this);
    disk.unreadable.clear();

    if (needs_no_file.contains(target->name)) {
      EXPECT_EQ(scene(), target->scene());
      EXPECT_EQ(alert_message(), "");
      continue;
    }
    EXPECT_EQ(alert_message(), read_failure);
    EXPECT_EQ(labels(), drawn);
    // The splash, and a step that saved before it failed to read, go on by themselves.
    const bool goes_on = shown == "menu" || disk.files != files;
    answer("OK");
    if (!goes_on) {
      EXPECT_EQ(scene(), shown);
      EXPECT_EQ(labels(), drawn);
      if (answers_alert) std::prev(target)->reach(*this);
      target->reach(*this);
    }
    EXPECT_EQ(scene(), target->scene());
    EXPECT_EQ(alert_message(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(each, disk_faults, testing::ValuesIn(actions),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace kovelta
