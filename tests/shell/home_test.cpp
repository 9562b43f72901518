/*
 * Checks how the home screen chooses, steps through and starts plans, and how the back key leads
 * to the exit alert. Each test fills disk.files before it launches, because the first screen
 * depends on the files found then. Taps, drags and keys follow, and the scene name, the texts on
 * show and the alert tell the result.
 */
#include "support/screen_test.h"

namespace kovelta {
namespace {

class home : public screen_test {
 protected:
  void add_plans(std::initializer_list<int> numbers) {
    // try_emplace keeps a profile that a test has already written, while the plan files below are
    // overwritten.
    disk.files.try_emplace("myfile.txt", sample::profile);
    for (const int number : numbers) {
      const std::string digit = std::to_string(number);
      disk.files["plan" + digit + ".txt"] = sample::header("Plan " + digit);
    }
  }
};

TEST_F(home, steps_round_the_plans_by_arrow_and_swipe) {
  add_plans({1, 2, 3});
  launch();
  EXPECT_TRUE(shows("HELLO MART!"));

  tap("suurnoolvasak.png");
  EXPECT_TRUE(shows("Plan 3"));
  EXPECT_EQ(box_of("helering.png"), box_of("tumering.png", 2));
  tap("suurnoolparem.png");
  EXPECT_TRUE(shows("Plan 1"));
  drag({200, 290}, {20, 100});
  EXPECT_TRUE(shows("Plan 2"));
  // The sign of the sideways movement decides: one pixel to the right steps back, and the drag
  // before it stepped on although it rose further than it went left. A drag straight down steps
  // nowhere.
  drag({200, 290}, {201, 290});
  EXPECT_TRUE(shows("Plan 1"));
  drag({200, 270}, {200, 310});
  EXPECT_TRUE(shows("Plan 1"));
}

TEST_F(home, opens_at_the_plan_in_the_profile_wrapping_round_a_deleted_one) {
  add_plans({1, 2});
  // The plan to open stands on the eighth line of the profile. With two plans, 5 wraps round to
  // Plan 1, and so does a profile that ends before that line.
  for (const auto& [line, name] : {std::pair{"\n2", "Plan 2"}, {"\n5", "Plan 1"}, {"", "Plan 1"}}) {
    disk.files["myfile.txt"] = std::string("Male\nmetric\n80\n180\nMart\n30\nE-mail") + line;
    launch();
    EXPECT_TRUE(shows(name)) << line;
  }
}

TEST_F(home, counts_calendar_days_since_the_last_date_line) {
  add_plans({1});
  const auto logged = [](moment epoch) {
    return "date|1.1.2026|" + std::to_string(epoch.time_since_epoch().count()) + "\n";
  };
  const moment midnight = sample::now - 10h;
  // Calendar days count, not hours: one second before midnight is yesterday although only ten
  // hours have passed, and noon still to come is today. In the last case the line with "soon" is
  // passed over and the last readable one wins, although an earlier line holds a later date.
  const std::pair<std::string, std::string> cases[] = {
      {"skiptraining|routine one\n", "-"},
      {logged(midnight), "today"},
      {logged(midnight + 12h), "today"},
      {logged(midnight - 1s), "1 days ago"},
      {logged(midnight) + logged(midnight - 48h) + "date|3.1.2026|soon\n", "2 days ago"},
  };
  for (const auto& [history, result] : cases) {
    disk.files["plan1log.txt"] = history;
    launch();
    EXPECT_TRUE(shows("Last training: " + result)) << history;
  }
}

TEST_F(home, reaches_the_plans_above_a_gap_and_cannot_start_the_gap) {
  add_plans({2});
  launch();
  EXPECT_EQ(scene(), "pealeht");
  EXPECT_FALSE(shows("menustart.png"));

  tap("suurnoolparem.png");
  tap("menustart.png");
  EXPECT_EQ(scene(), "plan");
}

TEST_F(home, refuses_a_new_plan_while_plan_5_exists) {
  // Two plans are enough for the refusal, since number 5 being taken decides and not how many
  // plans there are.
  add_plans({1, 5});
  launch();
  tap("menuadd.png");
  EXPECT_EQ(alert_message(), "Cannot add any more plans! Maximum is 5 plans.");
  answer("OK");
  EXPECT_EQ(scene(), "pealeht");
}

TEST_F(home, ends_the_app_only_through_its_exit_alert) {
  add_plans({1});
  launch();
  EXPECT_TRUE(phone().events().press_key({key::other, key_phase::up}));
  EXPECT_TRUE(phone().events().press_key({key::back, key_phase::down}));
  EXPECT_EQ(alert_message(), "");

  back();
  EXPECT_EQ(alert_message(), "Do you want exit Kovelta?");
  answer("Cancel");
  EXPECT_FALSE(phone().ended());
  back();
  answer("Ok");
  EXPECT_TRUE(phone().ended());
}

}  // namespace
}  // namespace kovelta
