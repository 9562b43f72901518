/*
 * Plays whole sessions in the plan editor and compares the screen with the files on a memory disk.
 * A plan lives in plan1.txt, with its name and two dates, and in one plan1dayN.txt per routine, so
 * most expectations are about which of these a tap may touch. Changing exercises or deleting a
 * routine dates the plan anew, while renaming it or adding empty routines leaves the dates alone.
 * Several tests make the disk fail and mend it again, to see that an edit is either saved whole or
 * can be repeated.
 */
#include "datafiles/lines.h"
#include "planeditor/editor_test.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using sample::bench;
using sample::plank;
using sample::running;
using testing::ElementsAre;
using testing::Key;
using testing::StartsWith;

// The fill behind exercise rows while they can be deleted, distinct from palette::red, which marks
// the routine titles in their own delete mode.
constexpr rgba bright_red{255, 0, 0};

class plan_editor : public plan_editor_test {
 protected:
  /// The first line of a shipped catalogue file, without its end.
  std::string first_of(const std::string& catalogue) {
    // The copy is made within this expression, while the text that was read, a temporary, still
    // lives.
    return std::string(line_at(assets.read(catalogue).value(), 1).value());
  }
};

TEST_F(plan_editor, a_first_user_makes_a_named_plan_of_two_routines) {
  launch();
  tap("Gender");
  tap("Female");
  tap("Units");
  tap("Metric");
  tap("Forename");
  enter_text("Mari");
  tap("Age");
  enter_number("34");
  tap("build.png");

  tap("Enter training name...");
  enter_text("Winter strength");
  tap_on_bar("menuadd.png");
  add_exercises_to("Routine one");
  tap("Chest");
  tap("Barbell bench press");
  tap("checkvalge.png");
  tap("Chest");
  scroll_to_end();
  tap("Cardio");
  drag({160, 370}, {160, 270}, 5s);
  tap("Running");
  tap("checkvalge.png");
  // The tick before this one added the exercise and this one leaves the catalogue. The next is the
  // editor's own, which refuses to finish because the second routine is still empty.
  tap("checkvalge.png");

  tap("checkvalge.png");
  EXPECT_EQ(alert_message(),
            "One or more of the routines were empty. Please insert at least 1 exercise to every "
            "routine!");
  answer("OK");

  add_exercises_to("Routine two");
  tap("customnew.png");
  // The bar separates the fields of a line, so it must not get into the file: the name is stored
  // as Ringdip.
  fill_in("Enter exercise name...", "Ring|dip");
  fill_in("Enter description...", "Dip on rings.");
  tap("Triceps");
  tap("Weight | Reps | Sets");
  tap("checkvalge.png");
  EXPECT_EQ(alert_message(), "Exercise was successfully added to this routine!");
  answer("Continue");
  back();
  tap("checkvalge.png");

  EXPECT_EQ(scene(), "pealeht");
  EXPECT_TRUE(shows("Winter strength"));
  const std::string dip =
      "Ringdip|1000|reps/sets|Dip on rings.|arms|triceps|unknown|unknown|custompic.jpg|x|x|x|"
      "0|10|0|10|0|10\n";
  // Holds the profile entered above, which is not what this test compares.
  disk.files.erase("myfile.txt");
  // A shipped exercise is stored as its catalogue line plus zeros, six for the chest exercise and
  // two for running. The user's own exercise is stored as the same line in the routine and in
  // addedexercises.txt.
  EXPECT_EQ(disk.files, (file_map{{"plan1.txt", "Winter strength\n18 March 2026\n18 March 2026"},
                                  {"plan1day1.txt", first_of("chest.txt") + "|0|0|0|0|0|0\n" +
                                                        first_of("cardio.txt") + "|0|0\n"},
                                  {"plan1day2.txt", dip},
                                  {"addedexercises.txt", dip}}));
}

TEST_F(plan_editor, a_new_plan_left_empty_is_cleaned_up) {
  disk.files["myfile.txt"] = sample::profile;
  launch();
  tap("build.png");
  // The header is on the disk as soon as the editor opens, so leaving has something to clean up.
  EXPECT_EQ(file("plan1.txt"), "Enter training name...\n18 March 2026\n18 March 2026");
  tap_on_bar("menuadd.png");
  add_exercises_to("Routine two");
  back();
  back();
  EXPECT_EQ(scene(), "level1");
  EXPECT_THAT(disk.files, ElementsAre(Key("myfile.txt")));
}

TEST_F(plan_editor, the_plan_view_shows_the_new_name_after_ok_and_after_the_back_key) {
  edit_plan({bench()});
  tap("Strength");
  enter_text("POWER");
  tap("checkvalge.png");
  EXPECT_EQ(scene(), "plan");
  EXPECT_TRUE(shows("POWER"));

  tap("editnew.png");
  tap("POWER");
  // One letter too many: of the 21 letters the last, U, is dropped, and the 20 before it become
  // the name.
  type("ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(alert_message(), "Input text cannot exceed 20 characters");
  answer("OK");
  phone().submit();
  back();
  EXPECT_EQ(scene(), "plan");
  EXPECT_TRUE(shows("ABCDEFGHIJKLMNOPQRST"));
  // The two dates are still those of the sample plan.
  EXPECT_EQ(file("plan1.txt"), "ABCDEFGHIJKLMNOPQRST\n1 Jan. 2026\n2 Feb. 2026\n");
}

TEST_F(plan_editor, keeps_a_name_that_it_cannot_show) {
  // The byte f5 never occurs in valid UTF-8, so the name cannot be shown as it is. As nobody edits
  // it, it has to come back byte for byte rather than as its displayed form.
  disk.files["plan1.txt"] = sample::header("J\xf5ud");
  launch_with_plan({sample::bench()});
  tap("menustart.png");
  tap("editnew.png");
  back();
  EXPECT_EQ(file("plan1.txt"), sample::header("J\xf5ud"));
}

TEST_F(plan_editor, is_left_on_a_full_disk_when_nothing_changed) {
  // Both ways out must save alike, so the whole course runs once with the tick and once with the
  // back key, from a cleared disk each time.
  for (const bool by_tick : {true, false}) {
    SCOPED_TRACE(by_tick ? "tick" : "back key");
    const auto leave = [&] { by_tick ? tap_on_bar("checkvalge.png") : back(); };
    disk.files.clear();
    edit_plan({bench()});
    const file_map before = disk.files;
    disk.full = true;
    // Succeeds on the full disk because an unchanged plan needs no writing.
    leave();
    EXPECT_EQ(alert_message(), "");
    EXPECT_EQ(scene(), "plan");
    EXPECT_EQ(disk.files, before);

    tap("editnew.png");
    tap("Strength");
    enter_text("Power");
    leave();
    EXPECT_EQ(alert_message(), "Could not save your data.");
    answer("OK");
    EXPECT_EQ(scene(), "make");
    // The name typed before the failure is still in the editor, so leaving again is enough to save
    // it.
    disk.full = false;
    leave();
    EXPECT_EQ(file("plan1.txt"), "Power\n1 Jan. 2026\n2 Feb. 2026\n");
  }
}

TEST_F(plan_editor, adds_routines_up_to_seven_beneath_an_open_one) {
  edit_plan({bench() + plank()});
  tap("Routine one");
  tap_on_bar("deletenew.png");
  // The plan starts with one routine, so six presses bring it to seven and the seventh adds
  // nothing. The first press also ends the delete mode, which is why the title is teal below.
  for (int presses = 0; presses < 7; ++presses) tap_on_bar("menuadd.png");

  EXPECT_EQ(fill_behind("Routine one"), palette::teal);
  EXPECT_EQ(top_of("Routine two"), 350);
  EXPECT_EQ(all("allanool.png").size(), 6);
  EXPECT_EQ(file("plan1day7.txt"), "");
  EXPECT_EQ(file("plan1day8.txt"), "(missing)");
  EXPECT_EQ(file("plan1.txt"), sample::header("Strength"));
}

TEST_F(plan_editor, deletes_any_routine_but_the_only_one) {
  edit_plan({bench(), plank(), running()});
  tap("Routine three");
  scroll_to_end();
  delete_routine("Routine two");
  // The routines close ranks: of bench, plank and running the second goes, running moves from day
  // 3 to day 2, and the file left over at the end is removed.
  EXPECT_EQ(file("plan1day2.txt"), running());
  EXPECT_EQ(file("plan1day3.txt"), "(missing)");
  EXPECT_EQ(file("plan1.txt"), dated_today);
  EXPECT_THAT(texts(), ElementsAre("Routine one", "Routine two", "Strength"));
  // The open routine has closed and the list is back at its top, although it was scrolled to the
  // end before.
  EXPECT_EQ(top_of("Routine one"), 70);
  EXPECT_EQ(fill_behind("Routine one"), palette::teal);

  delete_routine("Routine one");
  tap_on_bar("deletenew.png");
  tap("Routine one");
  // Refusing does not end the delete mode, so the title stays red and the routine keeps its
  // exercises.
  EXPECT_EQ(alert_message(), "Cannot delete this routine! At least one routine has to exist.");
  EXPECT_EQ(fill_behind("Routine one"), palette::red);
  EXPECT_EQ(file("plan1day1.txt"), running());
}

TEST_F(plan_editor, a_gap_among_the_routines_is_an_empty_routine) {
  disk.files["plan1day4.txt"] = bench();
  disk.files["plan1day2.txt"] = plank();
  // The highest file, day 4, sets the number of routines, so days 1 and 3 count as empty ones.
  // Opening the plan does not date it anew.
  edit_plan({});
  EXPECT_EQ(file("plan1.txt"), sample::header("Strength"));
  // Leaves plank, an empty routine and bench, so the tick still finds a routine without exercises.
  delete_routine("Routine one");
  tap("checkvalge.png");
  EXPECT_THAT(alert_message(), StartsWith("One or more of the routines were empty."));
  answer("OK");

  delete_routine("Routine three");
  EXPECT_THAT(texts(), ElementsAre("Routine one", "Routine two", "Strength"));
}

TEST_F(plan_editor, the_delete_mode_removes_just_the_tapped_row_and_ends_with_the_routine_closed) {
  disk.files["doneexercises.txt"] =
      "Barbell bench press|1|1|1|reps/sets\nPlank|2|30|45|time/sets\n";
  edit_plan({bench("1|1") + bench("2|2") + plank()});
  tap("Routine one");
  tap("deletenew.png");
  // The index counts from 0, so this is the second of two rows with the same name. The file must
  // lose the 2|2 line and keep the 1|1 line.
  tap("Barbell bench press", 1);
  EXPECT_EQ(file("plan1day1.txt"), bench("1|1") + plank());
  EXPECT_EQ(file("plan1.txt"), dated_today);
  // The line goes by name: it is removed although another row of the same exercise stays in the
  // plan.
  EXPECT_EQ(file("doneexercises.txt"), "Plank|2|30|45|time/sets\n");
  EXPECT_EQ(fill_behind("Plank"), bright_red);

  // Closing the routine ends the delete mode. After it is opened again, a tap on a row leads to
  // its exercise instead of removing it.
  tap("Routine one");
  tap("Routine one");
  tap("Plank");
  EXPECT_EQ(scene(), "select");
}

TEST_F(plan_editor, the_list_stays_within_its_bounds_as_rows_go) {
  edit_plan({bench() + bench() + bench() + bench() + bench()});
  tap("Routine one");
  tap("deletenew.png");
  scroll_to_end();
  EXPECT_EQ(top_of("Routine one"), 70 - 170);

  // A row is 70 high, so each removal lets the list come down by 70: from -170 to -100 and then to
  // -30. The third would lead to 40, past the top, and is held at 0.
  for (const double position : {-100, -30, 0}) {
    tap("Barbell bench press", all("Barbell bench press").size() - 1);
    wait(200ms);
    EXPECT_EQ(top_of("Routine one"), 70 + position);
  }
}

TEST_F(plan_editor, rows_beneath_the_title_band_and_the_bottom_bar_take_no_taps) {
  edit_plan({bench() + bench() + bench() + bench() + bench()});
  tap("Routine one");
  // Five rows of 70 beneath a title at 70 reach past 445, so without the bar this tap would open
  // an exercise.
  tap(point{100, 445});
  scroll_to_end();
  // After scrolling by 170 the routine's title starts at -100, so this point lies on it. Had the
  // tap counted, the routine would have closed.
  tap(point{100, -70});
  EXPECT_EQ(scene(), "make");
  EXPECT_TRUE(shows("ulesnool.png"));
}

TEST_F(plan_editor, what_cannot_be_saved_stays_as_it_was_and_can_be_tried_again) {
  edit_plan({bench(), plank()});
  tap("Strength");
  enter_text("Power");
  tap("Routine one");
  tap("deletenew.png");
  // Now both delete modes are on, so in the loop a tap on a title would delete the routine and a
  // tap on a row the exercise.
  tap_on_bar("deletenew.png");
  const file_map files_before = disk.files;
  const auto labels_before = labels();

  // The points are worked out before the first failure, so each tap lands where its control stood
  // at the start. That works because a failed action must leave the screen as it was.
  for (const point control :
       {box_of("Routine two").centre(), box_of("Barbell bench press").centre(),
        box_of("menuadd.png", 0).centre(), box_of("menuadd.png", 1).centre(),
        box_of("checkvalge.png").centre()}) {
    // The very first disk operation fails, and so do those after it until mend is called.
    disk.fail_after(0, memory_disk::for_ever);
    tap(control);
    disk.mend();
    answer("OK");
    EXPECT_EQ(disk.files, files_before);
    EXPECT_EQ(labels(), labels_before);
  }
  tap("checkvalge.png");
  EXPECT_THAT(file("plan1.txt"), StartsWith("Power\n"));
}

}  // namespace
}  // namespace kovelta
