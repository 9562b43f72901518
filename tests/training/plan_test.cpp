/*
 * Drives the plan screen, which shows one routine at a time with its exercise counts and its state
 * in the current cycle. open() stores a history, launches with a plan of three routines and goes
 * to that screen; the history has to be on the disk before the launch. From there the tests step
 * through routines, start, skip and delete, visit the neighbouring screens, and compare labels,
 * positions and the files left behind.
 */
#include <set>

#include "datafiles/history_lines.h"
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
  EXPECT_THAT(labels(), testing::IsSupersetOf({"ROUTINE TWO", "2 ABS EXERCISES", "2_valge.png",
                                               "startbutton.png", "skipbutton.png"}));

  // Arrow and drag go round: after routine three comes one, and the left arrow leads from one back
  // to three.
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

TEST_F(plan_view, sets_its_counts_a_line_apart_above_its_buttons_and_labels) {
  std::vector<std::string> routines{""};  // The routine numbered k counts on k - 1 lines.
  for (const auto& [group, subgroup] : {std::pair{"cardio", "cardio"},
                                        {"chest", "mid chest"},
                                        {"legs", "quads"},
                                        {"back", "lats"},
                                        {"abs", "full abs"},
                                        {"arms", "biceps"}}) {
    routines.push_back(routines.back() +
                       sample::exercise("Lift", 101, "reps/sets", group, subgroup, "20|10"));
  }
  std::string skips;
  // Skips six of the seven routines. A seventh mark would complete the cycle and make them all
  // pending again, leaving no skipped text to measure.
  for (int routine = 1; routine < 7; ++routine) {
    skips += "skiptraining|" + routinelabel(routine) + "\n";
  }

  for (const std::string& history : {std::string(), skips}) {
    disk.files["plan1log.txt"] = history;
    launch_with_plan(routines);
    tap("menustart.png");
    std::set<std::size_t> counts;
    // This counts steps, not routine numbers: the second history opens at routine seven, and the
    // arrow then goes round to one.
    for (int routine = 1; routine <= 7; ++routine) {
      SCOPED_TRACE(routine);
      std::vector<rect> lines;
      for (const drawn_object& object : phone().objects()) {
        if (label_of(object).find("EXERCISE") != std::string::npos) lines.push_back(object.box);
      }
      double line_top = 155;
      // The expected top grows inside the comparison: 179 for the first line, 203 for the second.
      // With six lines the last is at 299 and the start button at 187 + 144 = 331.
      for (const rect& line : lines) EXPECT_EQ(line.top, line_top += 24);
      const double lines_height = line_top - 155;
      if (shows("startbutton.png")) {
        EXPECT_EQ(box_of("startbutton.png").top, 187 + lines_height);
      } else {
        EXPECT_EQ(box_of("skippedtext.png").centre().y, 209 + lines_height);
      }
      const double below =
          box_of(shows("startbutton.png") ? "startbutton.png" : "skippedtext.png").top;
      EXPECT_LT(lines.empty() ? 0 : lines.back().bottom(), below);
      counts.insert(lines.size());
      tap("suurnoolparem.png");
    }
    // Seven different line counts, 0 to 6, prove that the steps reached seven different routines.
    EXPECT_EQ(counts.size(), 7);
  }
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
  // The view moves on to the next number although that routine is already skipped; it does not
  // jump to routine three, which is still pending.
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
  // Deleting the last plan leaves the profile alone on the disk. With no plan to go back to, the
  // back key offers to exit.
  EXPECT_THAT(disk.files, testing::ElementsAre(testing::Key("myfile.txt")));
  back();
  EXPECT_EQ(alert_message(), "Do you want to exit Kovelta?");
}

}  // namespace
}  // namespace kovelta
