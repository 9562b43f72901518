/*
 * Drives the profile form in its two roles, creating a first plan and editing a saved profile, and
 * compares the exact text written to myfile.txt. Choices go through popups and typed values
 * through the text and number entry, and nothing reaches the disk until a button saves the form.
 * Changing the units of a saved profile also rewrites the plan files, so those tests compare the
 * whole disk.
 */
#include "support/screen_test.h"

namespace kovelta {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class profile : public screen_test {
 protected:
  void choose(std::string_view box, std::string_view row) {
    tap(box);
    // The box may already show the same word as the row, as when Metric is chosen twice, so the
    // last match is tapped to hit the popup. The row must be on show, or the index wraps below
    // zero.
    tap(row, all(row).size() - 1);
  }

  void open_saved_profile() {
    // A profile that the test has put on the disk beforehand stays in use.
    launch_with_plan({sample::bench("62.5|10")});
    tap("menuprofile.png");
  }
};

TEST_F(profile, a_first_user_fills_in_the_form_and_goes_on_to_a_plan) {
  launch();
  EXPECT_THAT(texts(), IsSupersetOf({"CREATE PLAN", "Male/Female", "Metric/Imperial"}));
  choose("Gender", "Female");
  choose("Units", "Metric");
  tap("generatenew.png");
  EXPECT_EQ(alert_message(), "Please fill in all the blanks with correct values!");
  answer("OK");
  EXPECT_TRUE(disk.files.empty());

  tap("Forename");
  enter_text("Mari|Liis");
  tap("Age");
  enter_number("034");
  tap("Weight (kg)");
  enter_number("61,5");
  EXPECT_THAT(texts(), IsSupersetOf({"034 years", "61.5", "170"}));

  // Empties the record of the refused press, so that both events counted below come from the press
  // that succeeds.
  phone().take_tracked();
  tap("generatenew.png");
  EXPECT_EQ(scene(), "generate");
  // The form shows "034 years" but 34 is saved, the decimal comma becomes a point, and the bar in
  // the forename is kept. The height of 170 was suggested by the form and not typed.
  EXPECT_EQ(file("myfile.txt"), "female\nmetric\n61.5\n170\nMari|Liis\n34\nE-mail\n1");
  const auto tracked = phone().take_tracked();
  EXPECT_THAT(tracked, Contains("event: userAction, button press, generate plan").Times(2));
  EXPECT_THAT(tracked, Contains("user: birth year 34, id E-mail"));
}

TEST_F(profile, suggests_a_weight_and_height_and_converts_them_with_the_units) {
  launch();
  choose("Units", "Imperial");
  EXPECT_THAT(texts(), IsSupersetOf({"165", "70", "Weight (lbs)", "Height (in)"}));
  choose("Units", "Metric");
  // Choosing the same units again must convert nothing. 165 lbs gives 74.8 and so 75 kg, and 70 in
  // gives 177.8 and so 178 cm; a second conversion would shrink both.
  choose("Units", "Metric");
  EXPECT_THAT(texts(), IsSupersetOf({"75", "178", "Weight (kg)", "Height (cm)"}));
}

TEST_F(profile, saving_keeps_the_plan_shown_first) {
  // Saving tidies the small letter, the leading zero and the final line break, but the 3 on the
  // last line has to survive.
  disk.files["myfile.txt"] = "male\nmetric\n075\n180\nMart\n30\nE-mail\n3\n";
  open_saved_profile();
  EXPECT_THAT(texts(), IsSupersetOf({"PROFILE", "Male", "75", "30 years old"}));
  EXPECT_FALSE(shows("build.png"));

  tap("checkvalge.png");
  EXPECT_EQ(scene(), "pealeht");
  EXPECT_EQ(file("myfile.txt"), "Male\nmetric\n75\n180\nMart\n30\nE-mail\n3");
}

TEST_F(profile, keeps_a_forename_and_an_e_mail_that_it_cannot_show_until_others_are_given) {
  // The bytes f5 and ff cannot occur in UTF-8, so the form shows its placeholders instead. Saving
  // must write the old bytes back and not the placeholders.
  disk.files["myfile.txt"] = "Male\nmetric\n80\n180\nJ\xf5ud\n30\n\xff@example.org\n1";
  open_saved_profile();
  EXPECT_THAT(texts(), IsSupersetOf({"Forename", "E-mail"}));
  tap("checkvalge.png");
  EXPECT_EQ(file("myfile.txt"), "Male\nmetric\n80\n180\nJ\xf5ud\n30\n\xff@example.org\n1");

  tap("menuprofile.png");
  tap("Forename");
  enter_text("Juhan");
  tap("checkvalge.png");
  EXPECT_EQ(file("myfile.txt"), "Male\nmetric\n80\n180\nJuhan\n30\n\xff@example.org\n1");
  EXPECT_TRUE(shows("HELLO JUHAN!"));
}

TEST_F(profile, other_units_convert_the_stored_data_once_confirmed_and_once_only) {
  open_saved_profile();
  const file_map before = disk.files;
  choose("Units", "Imperial");
  tap("checkvalge.png");
  answer("Cancel");
  EXPECT_EQ(disk.files, before);

  tap("checkvalge.png");
  // Lets the conversion fail part of the way through. All files must then be as before, because
  // the retry converts again: 62.5 kg becomes 137.8 and so 138 lbs, but a file already converted
  // would go on to 304.
  disk.fail_after(3);
  answer("Continue");
  EXPECT_EQ(alert_message(), "Could not read your data.");
  answer("OK");
  EXPECT_EQ(scene(), "level1");
  EXPECT_EQ(disk.files, before);

  tap("checkvalge.png");
  answer("Continue");
  EXPECT_EQ(scene(), "pealeht");
  EXPECT_EQ(file("myfile.txt"), "Male\nimperial\n176\n71\nMart\n30\nmart@example.org\n1");
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("138|10"));
}

TEST_F(profile, refuses_a_sixth_plan) {
  for (const std::string number : {"1", "2", "3", "4", "5"}) {
    disk.files["plan" + number + ".txt"] = sample::header(number);
  }
  launch();
  // The form is still blank here, so the limit on plans is tested before the blanks are.
  for (const char* button : {"build.png", "generatenew.png"}) {
    tap(button);
    EXPECT_EQ(alert_message(), "Cannot add any more plans! Maximum is 5 plans.");
    answer("OK");
  }
}

TEST_F(profile, the_back_key_waits_for_a_popup_and_leads_to_where_the_user_came_from) {
  open_saved_profile();
  tap("Gender");
  // The second "Gender" belongs to the popup, and a tap on it chooses nothing and closes nothing.
  // The back key leaves the popup open too; a tap outside closes it, and only then does back leave
  // the form.
  tap(box_of("Gender", 1).centre());
  back();
  EXPECT_TRUE(shows("Female"));
  tap(point{5, 5});
  EXPECT_FALSE(shows("Female"));
  back();
  EXPECT_EQ(scene(), "pealeht");

  disk.files.clear();
  launch();
  back();
  EXPECT_EQ(alert_message(), "Do you want to exit Kovelta?");
}

}  // namespace
}  // namespace kovelta
