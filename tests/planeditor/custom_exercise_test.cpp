/*
 * Checks the form for a custom exercise: first custom_form alone, which gives an exercise only
 * when it is complete, then the form on the screen, where the exercise is saved to the list of
 * added ones and to the open routine. The screen tests begin with a plan of one routine that holds
 * a bench press.
 */
#include "planeditor/custom_form.h"
#include "planeditor/editor_test.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using testing::Contains;
using testing::HasSubstr;

class custom_exercise : public plan_editor_test {
 protected:
  void open_form() {
    edit_plan({sample::bench()});
    add_exercises_to("Routine one");
    tap("customnew.png");
  }
};

TEST(custom_exercise_form, needs_both_texts_a_muscle_and_a_type) {
  const custom_form chosen{muscle_choices[0], exercise_type::time_sets};
  EXPECT_TRUE(chosen.exercise("Hold", "Stay"));
  EXPECT_FALSE(chosen.exercise("", "Stay"));
  EXPECT_FALSE(chosen.exercise("Hold", ""));
  // A text equal to its placeholder counts as not entered.
  EXPECT_FALSE(chosen.exercise("Enter exercise name...", "Stay"));
  EXPECT_FALSE(chosen.exercise("Hold", "Enter description..."));
  EXPECT_FALSE((custom_form{.muscle = chosen.muscle}.exercise("Hold", "Stay")));
  EXPECT_FALSE((custom_form{.type = chosen.type}.exercise("Hold", "Stay")));
}

TEST_F(custom_exercise, the_type_outlasts_a_change_of_muscle_but_not_cardio) {
  open_form();
  fill_in("Enter exercise name...", "Hang");
  fill_in("Enter description...", "From a bar.");
  EXPECT_FALSE(shows("Time | Sets"));
  tap("Chest");
  tap("Time | Sets");
  tap("Back");
  EXPECT_EQ(fill_behind("Chest"), white);
  EXPECT_EQ(fill_behind("Back"), palette::dark_teal);
  EXPECT_EQ(fill_behind("Time | Sets"), palette::dark_teal);
  tap("Cardio");
  EXPECT_FALSE(shows("Time | Sets"));
  // Cardio has dropped the type along with its boxes, so Legs brings them back with none chosen.
  // That is the only part missing when the form is confirmed.
  tap("Legs");
  EXPECT_EQ(fill_behind("Time | Sets"), no_fill);

  const file_map before = disk.files;
  tap("checkvalge.png");
  EXPECT_EQ(alert_message(), "Please fill all information!");
  EXPECT_THAT(phone().take_tracked(), Contains(HasSubstr("CustomError")));
  answer("Ok");
  back();
  EXPECT_EQ(scene(), "maketraining");
  EXPECT_EQ(disk.files, before);
}

TEST_F(custom_exercise, takes_the_next_id_and_is_saved_once_after_a_failure) {
  const std::string earlier =
      sample::exercise("Hang", 1004, "time/sets", "back", "unknown", "0|10");
  disk.files["addedexercises.txt"] = earlier;
  open_form();
  fill_in("Enter exercise name...", "Skiing");
  fill_in("Enter description...", "On snow.");
  tap("Cardio");
  // Four disk operations succeed and the fifth fails, once, so the second tap needs no repair. The
  // failed try must leave no line behind, or the exercise would stand twice in one of the files.
  disk.fail_after(4);
  tap("checkvalge.png");
  EXPECT_EQ(alert_message(), "Could not read your data.");
  answer("OK");
  tap("checkvalge.png");

  const std::string line =
      "Skiing|1005|time|On snow.|cardio|unknown|unknown|unknown|custompic.jpg|x|x|x|0|0\n";
  EXPECT_EQ(file("addedexercises.txt"), earlier + line);
  EXPECT_EQ(file("plan1day1.txt"), sample::bench() + line);
  EXPECT_EQ(file("plan1.txt"), dated_today);
}

}  // namespace
}  // namespace kovelta
