/*
 * Opens the panel of a single exercise by taps and checks afterwards the labels, the positions and
 * the plan's files. Each test first builds plan 1 with edit_plan, which takes one string per
 * routine, and reaches the panel from the catalogue or from a row of an open routine. Leaving the
 * panel leads back to the screen it was opened from, so boxes and files noted beforehand can be
 * compared with what is found there.
 */
#include "planeditor/editor_test.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using sample::bench;
using sample::plank;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

class exercise_detail : public plan_editor_test {};

// Ends with a newline, so that lines can be joined with + into a routine or into
// addedexercises.txt.
std::string own_exercise(const std::string& name, int id, const std::string& description) {
  return name + "|" + std::to_string(id) + "|time|" + description +
         "|cardio|unknown|unknown|unknown|custompic.jpg|x|x|x|0|0\n";
}

TEST_F(exercise_detail, adding_and_removing_tick_the_catalogue_where_it_stands) {
  edit_plan({bench("1|1") + plank() + bench("2|2")});
  add_exercises_to("Routine one");
  tap("Chest");
  drag({160, 300}, {160, 250}, 5s);
  // Taken after the drag, so an equal box later shows that the list came back at the same scroll
  // position.
  const rect row = box_of("Dumbbell bench press");

  tap("Dumbbell bench press");
  tap("checkvalge.png");
  EXPECT_EQ(box_of("Dumbbell bench press"), row);
  EXPECT_EQ(all("ok.png").size(), 2);
  EXPECT_EQ(file("plan1.txt"), dated_today);

  tap("Barbell bench press");
  tap("deletenew.png");
  EXPECT_NEAR(box_of("ok.png").centre().y, row.centre().y, 0.01);
  EXPECT_EQ(all("ok.png").size(), 1);
  // Both bench rows are gone, the one before the plank and the one after it: removing from the
  // catalogue goes by the exercise, not by a single row.
  EXPECT_THAT(file("plan1day1.txt"), StartsWith(plank() + "Dumbbell bench press|102|"));

  back();
  EXPECT_EQ(scene(), "make");
}

TEST_F(exercise_detail, the_description_pauses_the_pictures_and_going_back_changes_nothing) {
  edit_plan({bench() + plank() + plank() + plank()});
  tap("Routine one");
  scroll_to_end();
  const rect row = box_of("Barbell bench press");
  const file_map before = disk.files;

  tap("Barbell bench press");
  wait(1500ms);
  EXPECT_TRUE(shows("barbell-bench-press-2.svg"));
  tap("question.png");
  EXPECT_THAT(texts(), ElementsAre("Barbell bench press", StartsWith("Lie on a bench")));
  wait(1s);
  tap("suurnoolvasak.png");
  // The picture gets a full second again. It had been up for 500 ms when the description opened,
  // so if the pause had kept the remainder, it would have changed after another 500 ms.
  wait(999ms);
  EXPECT_TRUE(shows("barbell-bench-press-2.svg"));
  wait(1ms);
  EXPECT_TRUE(shows("barbell-bench-press-1.svg"));
  EXPECT_THAT(texts(), ElementsAre("Barbell bench press"));

  tap("backnew.png");
  wait(1s);
  EXPECT_EQ(box_of("Barbell bench press"), row);
  EXPECT_EQ(disk.files, before);
  EXPECT_EQ(phone().events().timers.running_timers(), 0);
}

TEST_F(exercise_detail, a_removal_redraws_the_routine_and_deletes_none_in_the_delete_mode) {
  edit_plan({bench() + plank(), plank()});
  tap("Routine one");
  tap_on_bar("deletenew.png");
  tap("Barbell bench press");
  tap("deletenew.png");
  EXPECT_THAT(texts(), ElementsAre("Routine one", "Plank", "Routine two", "Strength"));
  // A row takes 70, so the next routine moves up from 350, its place beneath two open rows, to
  // 280.
  EXPECT_EQ(top_of("Routine two"), 280);
  EXPECT_EQ(fill_behind("Routine one"), palette::red);
  EXPECT_EQ(file("plan1day2.txt"), plank());
}

TEST_F(exercise_detail, a_row_opens_its_original_or_else_its_own_line) {
  // The torn line has to be passed over, and of the two lines for Skiing the later one counts.
  disk.files["addedexercises.txt"] = "torn line\n" + own_exercise("Skiing", 1000, "Superseded") +
                                     own_exercise("Skiing", 1000, "The original") +
                                     own_exercise("Skating", 1001, "Another");
  // Neither 1007 nor 999 has a line in addedexercises.txt, so those two rows show the description
  // from the routine itself.
  edit_plan({own_exercise("Skiing", 1000, "A copy") + own_exercise("Hiking", 1007, "Own line") +
             sample::exercise("Retired lift", 999, "reps/sets", "Chest", "mid chest", "1|1")});
  tap("Routine one");
  for (const auto& [row, description] : {std::pair{"Skiing", "The original"},
                                         {"Hiking", "Own line"},
                                         {"Retired lift", "How it is done."}}) {
    tap(row);
    tap("question.png");
    EXPECT_THAT(labels(), IsSupersetOf({row, description, "deletenew.png"}));
    back();
  }
}

}  // namespace
}  // namespace kovelta
