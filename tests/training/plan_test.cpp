#include "support/screen_test.h"

namespace kovelta {
namespace {

class plan_view : public screen_test {
 protected:
  void open(std::string history) {
    disk.files["plan1log.txt"] = std::move(history);
    launch_with_plan({sample::bench(), sample::plank() + sample::plank(), sample::running()});
    tap("menustart.png");
  }
};

TEST_F(plan_view, opens_at_the_lowest_pending_routine_and_steps_round) {
  open(sample::training(sample::today) + "skiptraining|routine three\n");
  EXPECT_THAT(phone().take_tracked(), testing::Contains("screen: Plan view"));
  EXPECT_THAT(labels(), testing::IsSupersetOf({"ROUTINE TWO", "\n2 ABS EXERCISES", "2_valge.png",
                                               "startbutton.png", "skipbutton.png"}));

  tap("suurnoolparem.png");
  EXPECT_TRUE(shows("skippedtext.png"));
  EXPECT_FALSE(shows("startbutton.png"));
  drag({200, 140}, {100, 140});
  EXPECT_THAT(labels(), testing::IsSupersetOf({"ROUTINE ONE", "donetext.png"}));
  tap("suurnoolvasak.png");
  EXPECT_TRUE(shows("ROUTINE THREE"));
  tap("2.png");
  tap("startbutton.png");
  EXPECT_TRUE(shows("Routine two"));
}

TEST_F(plan_view, skips_after_asking_and_the_last_skip_begins_a_new_cycle) {
  const std::string history = "skiptraining|routine two\n";
  open(history);
  tap("skipbutton.png");
  EXPECT_EQ(alert_message(), "Are you sure you want to skip the routine?");
  answer("Cancel");
  tap("skipbutton.png");
  answer("OK");
  EXPECT_EQ(file("plan1log.txt"), history + "skiptraining|routine one\n");
  EXPECT_TRUE(shows("ROUTINE TWO"));

  tap("3.png");
  tap("skipbutton.png");
  answer("OK");
  EXPECT_THAT(labels(), testing::IsSupersetOf({"1_valge.png", "2.png", "3.png"}));
}

TEST_F(plan_view, leads_to_statistics_calendar_and_editor_and_back) {
  open("");
  for (const auto& [button, next] : {std::pair{"statsnew.png", "generalstats"},
                                     {"calendarnew.png", "calendar"},
                                     {"editnew.png", "make"}}) {
    tap(button);
    EXPECT_EQ(scene(), next);
    back();
    EXPECT_EQ(scene(), "plan");
  }
}

TEST_F(plan_view, deletes_plans_until_a_new_one_must_be_made) {
  disk.files["plan2.txt"] = "";
  open("skiptraining|routine one\n");
  tap("deletenew.png");
  EXPECT_EQ(alert_message(), "Are you sure you want to delete this training plan?");
  answer("Yes");
  EXPECT_EQ(scene(), "pealeht");

  tap("menustart.png");  // What was plan 2 has neither a name nor a routine.
  EXPECT_THAT(labels(), testing::IsSupersetOf({"Training Plan", "ROUTINE ONE", "1_valge.png"}));
  tap("deletenew.png");
  answer("Yes");
  EXPECT_EQ(scene(), "level1");
  EXPECT_THAT(disk.files, testing::ElementsAre(testing::Key("myfile.txt")));
  back();
  EXPECT_EQ(alert_message(), "Do you want to exit Kovelta?");
}

}  // namespace
}  // namespace kovelta
