/*
 * Checks what the plan editor does to a training it was opened from: to the record of done
 * exercises, the number of the trained routine and the end of the training. SetUp trains routine
 * two and marks its plank as done, then each test edits the plan and looks at the screen the
 * editor returns to.
 */
#include "planeditor/editor_test.h"

namespace kovelta {
namespace {

using sample::bench;
using sample::plank;
using sample::running;
using testing::IsSupersetOf;

constexpr const char* plank_done = "Plank|2|30|45|time/sets\n";

/// The editor is opened while routine two of three is trained, with its plank done.
class editing_in_training : public plan_editor_test {
 protected:
  void SetUp() override {
    // The skipped routine one makes the training start at routine two.
    disk.files["plan1log.txt"] = "skiptraining|routine one\n";
    launch_with_plan({plank() + plank(), plank() + bench(), running() + plank()});
    tap("menustart.png");
    tap("startbutton.png");
    disk.files["doneexercises.txt"] = plank_done;
    tap("editnew.png");
  }
};

TEST_F(editing_in_training, only_a_removal_from_the_trained_routine_undoes_an_exercise) {
  tap("Routine one");
  tap("deletenew.png");
  tap("Plank");
  tap("deletenew.png");
  tap("Plank");
  tap("deletenew.png");
  EXPECT_EQ(file("plan1day1.txt"), "");
  // Both planks of routine one are gone, yet the record stays, although it names the exercise only
  // as Plank.
  EXPECT_EQ(file("doneexercises.txt"), plank_done);

  tap("Routine two");
  tap("Plank");
  tap("deletenew.png");
  EXPECT_EQ(file("doneexercises.txt"), "");
  back();
  EXPECT_EQ(scene(), "training");
}

TEST_F(editing_in_training, the_training_follows_its_routine_to_a_new_number) {
  // Routine three goes first, as deleting routine one renumbers those after it. The trained
  // routine then moves from number two to one.
  delete_routine("Routine three");
  delete_routine("Routine one");
  tap("checkvalge.png");
  EXPECT_EQ(scene(), "training");
  EXPECT_THAT(labels(), IsSupersetOf({"Routine one", "Barbell bench press", "bluedone.png"}));
}

TEST_F(editing_in_training, a_training_whose_routine_is_deleted_ends_as_if_given_up) {
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "the back key" : "OK");
    disk.files.clear();
    SetUp();
    const file_map before = disk.files;
    delete_routine("Routine two");
    by_back_key ? back() : tap("checkvalge.png");
    EXPECT_EQ(scene(), "plan");
    EXPECT_EQ(file("plan1log.txt"), before.at("plan1log.txt"));
    // Routine one was skipped, so the view opens at the routine that now has the number two.
    EXPECT_THAT(texts(), IsSupersetOf({"ROUTINE TWO", "1 CARDIO EXERCISE"}));
  }
}

}  // namespace
}  // namespace kovelta
