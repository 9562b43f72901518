/*
 * Drives the plan generator's screens by taps, with the files in a memory disk and time moved on
 * by wait. Confirming the form saves the new plan's header at once, and its routines follow three
 * seconds later. Many tests act between these two moments: they leave the screen, delete plans or
 * make the disk fail, and then compare the files. begin_generating brings a test to the start of
 * that wait and keeps a copy of the files from just before it, against which a plan that had to be
 * undone is checked.
 */
#include "datafiles/lines.h"
#include "support/screen_test.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr const char* incomplete = "Please select at least one value from each category!";

class generator_screens : public screen_test {
 protected:
  /// With a plan 1, unless `disk` has other plans.
  void open_form(std::string_view age = "30", std::string_view sex = "Male") {
    if (disk.files.empty()) {
      disk.files = {{"plan1.txt", sample::header("Old")}, {"plan1day1.txt", sample::bench()}};
    }
    disk.files["myfile.txt"] = concat({sex, "\nmetric\n80\n180\nMart\n", age, "\nE-mail\n1"});
    launch();
    if (scene() == "pealeht") tap("menuadd.png");
    tap("generatenew.png");
  }

  void choose(std::initializer_list<const char*> boxes) {
    for (const char* box : boxes) tap(box);
  }

  // A box counts as chosen if the fill at the centre of its text is dark teal. The result keeps
  // the order of texts().
  std::vector<std::string> chosen() {
    auto found = texts();
    std::erase_if(found, [this](const std::string& text) {
      return fill_at(box_of(text).centre()) != palette::dark_teal;
    });
    return found;
  }

  /// Two routines of 6 and 4 exercises.
  void begin_generating() {
    open_form();
    choose({"Beginner", "Chest", "Back", "Abs", "Muscle growth", "Gym"});
    // Taken after the boxes are ticked but before the header is saved, so it holds the profile and
    // the older plans and nothing of the new one.
    before_generating = disk.files;
    tap("checkvalge.png");
  }

  /// From home, whose carousel starts at plan 1.
  void delete_plan(int plan) {
    for (int shown = 1; shown < plan; ++shown) tap("suurnoolparem.png");
    choose({"menustart.png", "deletenew.png"});
    answer("Yes");
  }

  std::size_t running_timers() { return phone().events().timers.running_timers(); }

  std::vector<std::string> lines(const std::string& name) {
    const std::string text = disk.read(name).value_or("");
    const auto found = lines_of(text);
    return {found.begin(), found.end()};
  }

  /// One dot for each.
  std::size_t plans_at_home() { return all("tumering.png").size(); }

  file_map before_generating;
};

TEST_F(generator_screens, boxes_exclude_one_another_and_five_muscles_are_all) {
  open_form();
  EXPECT_THAT(chosen(), IsEmpty());
  choose({"Beginner", "Advanced", "Weight loss", "Muscle growth", "Home", "Gym"});
  EXPECT_THAT(chosen(), ElementsAre("Advanced", "Muscle growth", "Gym"));
  // The first three taps clear the boxes left over from above, and the second tap on Back takes it
  // out again, so three muscles remain.
  choose({"Advanced", "Muscle growth", "Gym", "Abs", "Back", "Chest", "Legs", "Back"});
  EXPECT_THAT(chosen(), ElementsAre("Abs", "Chest", "Legs"));
  // Back and Arms bring the muscles to five, and these are then shown as the one box All. A single
  // muscle tapped after that replaces All instead of being taken out of it.
  choose({"Back", "Arms"});
  EXPECT_THAT(chosen(), ElementsAre("All"));
  tap("Abs");
  EXPECT_THAT(chosen(), ElementsAre("Abs"));
  tap("All");
  EXPECT_THAT(chosen(), ElementsAre("All"));
  tap("All");
  EXPECT_THAT(chosen(), IsEmpty());
}

TEST_F(generator_screens, the_form_needs_a_choice_in_every_category) {
  open_form("17");
  choose({"Beginner", "Legs", "Weight loss", "Home"});
  // Each round takes out one box and puts it back after the alert, so that exactly one category is
  // empty whenever the form is confirmed.
  for (const char* left_out : {"Beginner", "Legs", "Weight loss", "Home"}) {
    choose({left_out, "checkvalge.png"});
    EXPECT_EQ(alert_message(), incomplete) << left_out;
    answer("OK");
    tap(left_out);
  }
  tap("checkvalge.png");
  EXPECT_EQ(scene(), "generateplan");
}

TEST_F(generator_screens, a_user_of_sixteen_is_warned_each_time) {
  open_form("16");
  choose({"Beginner", "All", "Weight loss", "Home", "checkvalge.png"});
  EXPECT_THAT(alert_message(), StartsWith("Kovelta does not advise people from your age"));
  answer("Cancel");
  EXPECT_EQ(file("plan2.txt"), "(missing)");
  tap("checkvalge.png");
  answer("I am aware, continue");
  wait(3s);
  EXPECT_EQ(file("plan2.txt"), "Training Name\n18 March 2026\n18 March 2026");
  EXPECT_TRUE(disk.exists("plan2day4.txt"));
}

TEST_F(generator_screens, the_choices_and_the_profile_shape_the_plan_in_the_lowest_free_slot) {
  for (const std::string number : {"1", "2", "4"}) {
    disk.files["plan" + number + ".txt"] = sample::header(number);
  }
  // Leftover files do not make number 3 taken, as it has no header. Generating replaces the old
  // routine but keeps the log.
  disk.files["plan3log.txt"] = "skiptraining|routine one\n";
  disk.files["plan3day1.txt"] = sample::plank();  // Belongs to no plan.
  open_form("46", "Female");
  tap("Training Name");
  // These are 21 characters, so the last one is dropped. Five letters take two bytes each in
  // UTF-8, which shows that the limit of 20 counts characters and not bytes.
  type("Jõud ja sära üle öö!?");
  EXPECT_EQ(alert_message(), "Input text cannot exceed 20 characters");
  answer("OK");
  phone().submit();
  choose({"Experienced", "Legs", "Chest", "Weight loss", "Home", "checkvalge.png"});
  EXPECT_EQ(file("plan3.txt"), "Jõud ja sära üle öö!\n18 March 2026\n18 March 2026");

  wait(3s);
  // The pattern wants exactly six fields of 0 after the last letter, so a seventh would not match.
  const auto at_home = [](const char* subgroup) {
    return AllOf(HasSubstr(subgroup), HasSubstr("/home"),
                 testing::ContainsRegex("[a-z](\\|0){6}$"));
  };
  EXPECT_THAT(
      lines("plan3day1.txt"),
      ElementsAre(AllOf(StartsWith("Running|"), EndsWith(".svg|0|0")), at_home("|upper chest|"),
                  at_home("|thighs|"), at_home("|glutes|"), at_home("|calves|")));
  EXPECT_EQ(file("plan3day2.txt"), "(missing)");
  EXPECT_EQ(file("plan3log.txt"), "skiptraining|routine one\n");
}

TEST_F(generator_screens, the_animation_runs_to_and_fro_until_the_result_shows) {
  begin_generating();
  EXPECT_THAT(labels(), ElementsAre("taust5.png", "loading1.png"));
  // A frame lasts 50 ms: 21 steps lead from loading1 to loading22 after 1050 ms, and 21 more lead
  // back at 2100 ms. The waits add up to 2999 ms, which is 59 full steps, so loading18 shows, 17
  // steps into the second run forward and one millisecond before the result.
  const std::pair<milliseconds, const char*> frames[] = {
      {50ms, "loading2.png"},   {1000ms, "loading22.png"}, {50ms, "loading21.png"},
      {1000ms, "loading1.png"}, {50ms, "loading2.png"},    {849ms, "loading18.png"}};
  for (const auto& [later, frame] : frames) {
    wait(later);
    EXPECT_THAT(labels(), ElementsAre("taust5.png", frame));
  }
  EXPECT_EQ(file("plan2day1.txt"), "(missing)");

  wait(1ms);
  EXPECT_THAT(labels(), IsSupersetOf({"PLAN CREATED", "viewplan.png", "start.png"}));
  EXPECT_THAT(labels(), AllOf(Each(Not(StartsWith("loading"))), Not(Contains("Try again"))));
  EXPECT_EQ(lines("plan2day1.txt").size(), 6);
  EXPECT_EQ(lines("plan2day2.txt").size(), 4);
  EXPECT_EQ(running_timers(), 0);
}

TEST_F(generator_screens, both_buttons_lead_to_the_new_plan) {
  for (const auto& [button, next] : {std::pair{"start.png", "plan"}, {"viewplan.png", "make"}}) {
    // With no files left open_form puts plan 1 back, so the new plan gets number 2 in both rounds.
    disk.files.clear();
    begin_generating();
    wait(3s);
    tap(button);
    EXPECT_EQ(scene(), next);
    EXPECT_TRUE(shows("Training Name"));
    EXPECT_EQ(file("plan3.txt"), "(missing)");
  }
}

TEST_F(generator_screens, the_plan_is_filled_also_after_the_back_key) {
  begin_generating();
  wait(1s);
  back();
  // Leaving stops the animation but not the wait, whose timer goes on and fills the plan three
  // seconds after the confirmation.
  EXPECT_EQ(running_timers(), 1);
  wait(2s);
  EXPECT_EQ(scene(), "pealeht");
  EXPECT_FALSE(shows("PLAN CREATED"));
  EXPECT_EQ(lines("plan2day1.txt").size(), 6);
}

TEST_F(generator_screens, the_routines_follow_a_plan_that_moves_down_meanwhile) {
  begin_generating();
  back();
  // The waiting plan moves from number 2 to 1, so its routines must go to the number it has when
  // the wait ends, not to the one it was saved under.
  delete_plan(1);
  wait(3s);
  EXPECT_EQ(lines("plan1day1.txt").size(), 6);
  EXPECT_EQ(file("plan2day1.txt"), "(missing)");
}

TEST_F(generator_screens, a_plan_deleted_meanwhile_leaves_nothing_to_the_next_of_its_number) {
  // The new plan takes the gap at 2. Once it is deleted the third plan moves into that number, so
  // the number alone does not tell whose routines are due.
  disk.files = {{"plan1.txt", sample::header("First")}, {"plan3.txt", sample::header("Third")}};
  begin_generating();
  back();
  delete_plan(2);
  wait(3s);
  EXPECT_EQ(file("plan2.txt"), sample::header("Third"));
  EXPECT_EQ(file("plan2day1.txt"), "(missing)");
}

TEST_F(generator_screens, a_fifth_plan_is_never_overwritten) {
  open_form();
  // Added only once the form is open, so that it is the confirmation that meets five taken
  // numbers.
  for (const std::string number : {"2", "3", "4", "5"}) {
    disk.files["plan" + number + ".txt"] = sample::header(number);
  }
  const file_map before = disk.files;
  choose({"Beginner", "All", "Weight loss", "Home", "checkvalge.png"});
  wait(3s);
  EXPECT_EQ(scene(), "generate");
  EXPECT_EQ(disk.files, before);
}

TEST_F(generator_screens, a_plan_given_exercises_meanwhile_is_left_alone) {
  begin_generating();
  back();
  // One routine file is enough: the plan is no longer a header alone, so not even its first
  // routine is written.
  disk.files["plan2day2.txt"] = sample::plank();
  const file_map before = disk.files;
  wait(3s);
  EXPECT_EQ(disk.files, before);
}

TEST_F(generator_screens, a_failed_save_can_be_tried_again) {
  open_form();
  choose({"Beginner", "Arms", "Muscle growth", "Gym"});
  disk.fail_after(0, memory_disk::for_ever);
  tap("checkvalge.png");
  EXPECT_EQ(alert_message(), "Could not read your data.");
  answer("OK");
  disk.mend();
  tap("checkvalge.png");

  // The header is already in this copy, and it stays, since a disk that fails for ever cannot take
  // it back either.
  const file_map before = disk.files;
  disk.fail_after(0, memory_disk::for_ever);
  wait(3s);
  EXPECT_EQ(alert_message(), "Could not read your data.");
  answer("OK");
  EXPECT_FALSE(shows("PLAN CREATED"));
  EXPECT_EQ(running_timers(), 0);
  EXPECT_EQ(disk.files, before);

  disk.mend();
  // Trying again fills the plan at once, with no second wait.
  tap("Try again");
  EXPECT_TRUE(shows("PLAN CREATED"));
  EXPECT_TRUE(disk.exists("plan2day2.txt"));
}

TEST_F(generator_screens, a_plan_whose_routines_fail_leaves_nothing_or_is_saved_once_whole) {
  const auto cannot_write = [](memory_disk& disk, bool failing) { disk.full = failing; };
  const auto cannot_read = [](memory_disk& disk, bool failing) {
    // The file of the second routine fails, so a plan saved with its first routine alone would
    // show in the comparison with before_generating.
    disk.unreadable = failing ? std::set<std::string>{"plan2day2.txt"} : std::set<std::string>{};
  };
  const std::tuple<void (*)(memory_disk&, bool), const char*, bool> cases[] = {
      {cannot_write, "Could not save your data.", false},
      {cannot_write, "Could not save your data.", true},
      {cannot_read, "Could not read your data.", false},
      {cannot_read, "Could not read your data.", true},
  };
  for (const auto& [fault, message, tries_again] : cases) {
    SCOPED_TRACE(testing::Message() << message << (tries_again ? " and Try again" : " and back"));
    disk.files.clear();
    begin_generating();
    fault(disk, true);
    wait(3s);
    EXPECT_EQ(alert_message(), message);
    answer("OK");
    EXPECT_TRUE(shows("Try again"));
    // The header is taken back too, even while the disk is full, so trying again has to save it
    // anew, under the same number.
    EXPECT_EQ(disk.files, before_generating);

    if (tries_again) {
      fault(disk, false);
      tap("Try again");
      EXPECT_TRUE(shows("PLAN CREATED"));
      EXPECT_EQ(file("plan2.txt"), "Training Name\n18 March 2026\n18 March 2026");
      EXPECT_EQ(lines("plan2day1.txt").size(), 6);
      EXPECT_EQ(lines("plan2day2.txt").size(), 4);
    }
    back();
    fault(disk, false);
    EXPECT_EQ(scene(), "pealeht");
    if (tries_again) {
      EXPECT_EQ(plans_at_home(), 2);
      tap("suurnoolparem.png");
      EXPECT_TRUE(shows("Training Name"));
      EXPECT_EQ(file("plan3.txt"), "(missing)");
    } else {
      EXPECT_EQ(plans_at_home(), 1);
      EXPECT_EQ(disk.files, before_generating);
    }
  }
}

TEST_F(generator_screens,
       a_plan_left_while_waiting_is_taken_back_from_home_if_it_cannot_be_filled) {
  for (const bool writes : {true, false}) {
    SCOPED_TRACE(writes ? "a write fails" : "a read fails");
    disk.files.clear();
    begin_generating();
    wait(1s);
    back();
    EXPECT_EQ(plans_at_home(), 2);
    writes ? void(disk.full = true) : void(disk.unreadable = {"plan2day2.txt"});
    wait(2s);
    EXPECT_EQ(alert_message(), writes ? "Could not save your data." : "Could not read your data.");
    disk.full = false;
    disk.unreadable.clear();
    answer("OK");
    EXPECT_EQ(scene(), "pealeht");
    EXPECT_EQ(plans_at_home(), 1);
    EXPECT_EQ(disk.files, before_generating);
  }
}

TEST_F(generator_screens, leaving_takes_back_a_header_left_alone_and_is_never_refused) {
  for (const bool taken_back : {true, false}) {
    SCOPED_TRACE(taken_back ? "taken back" : "cannot be taken back");
    disk.files.clear();
    begin_generating();
    // Failing for ever stops the routines as well as the removal of the header, which therefore
    // remains on the disk.
    disk.fail_after(0, memory_disk::for_ever);
    wait(3s);
    answer("OK");
    ASSERT_TRUE(shows("Try again"));
    file_map header_alone = before_generating;
    header_alone["plan2.txt"] = "Training Name\n18 March 2026\n18 March 2026";
    EXPECT_EQ(disk.files, header_alone);

    disk.mend();
    if (!taken_back) disk.fail_after(0);  // Taking the header back.
    back();
    // Makes sure that the removal was really tried and refused in the second round, since leaving
    // the screen shows no alert about it.
    EXPECT_EQ(disk.has_failed(), !taken_back);
    EXPECT_EQ(scene(), "pealeht");
    EXPECT_EQ(alert_message(), "");
    EXPECT_EQ(disk.files, taken_back ? before_generating : header_alone);
    EXPECT_EQ(plans_at_home(), taken_back ? 1 : 2);
    if (!taken_back) {
      tap("suurnoolparem.png");
      EXPECT_TRUE(shows("Training Name"));
    }
  }
}

TEST_F(generator_screens, a_plan_saved_at_the_first_try_writes_its_header_once) {
  begin_generating();
  wait(3s);
  EXPECT_TRUE(shows("PLAN CREATED"));
  EXPECT_EQ(disk.filled["plan2.txt"], 1);
}

}  // namespace
}  // namespace kovelta
