/*
 * Checks the summary that follows a finished training: its list of records, the weight it saves,
 * and how it holds up when the disk fails or another training is added. finish() logs a routine to
 * its end and stops on the summary with the tracked events cleared, so a test sees just what its
 * own touches cause. Saved weights are checked in both the history and the profile.
 */
#include "training/running_training.h"

namespace kovelta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

class training_summary : public running_training {
 protected:
  void finish(const std::string& routine) {
    start_logging(routine);
    while (scene() == "training2") press_done();
    tap("finishnew.png");
    phone().take_tracked();
  }
};

TEST_F(training_summary, lists_the_records_above_a_screen_that_takes_no_input) {
  disk.files["myfile.txt"] = sample::imperial_profile;
  disk.files["plan1log.txt"] = sample::bench("62.5|5");
  finish(sample::bench() + sample::plank() + sample::running());
  tap("new records");
  EXPECT_THAT(texts(), IsSupersetOf({"Last", "62.5 lbs", "65 lbs", "0 sec", "45 sec", "5 mi"}));

  // Had the back key closed the list, the next tap would have reached the button that saves and
  // leaves for the plan. The arrow is what closes it.
  back();
  tap("checkvalge.png");
  tap("suurnoolvasak.png");
  EXPECT_EQ(scene(), "summary");
  EXPECT_FALSE(shows("Records"));
}

TEST_F(training_summary, opens_no_list_without_a_record) {
  finish(sample::bench("0|10"));
  tap("new records");
  EXPECT_FALSE(shows("Records"));
  EXPECT_EQ(all("sininering.png").size(), 1);
  // A single tap is tracked twice.
  const auto press = EndsWith("Display all records in summary");
  EXPECT_THAT(phone().take_tracked(), ElementsAre(press, press));
}

TEST_F(training_summary, saves_the_weight_through_every_button_but_not_the_back_key) {
  finish(sample::bench());
  const std::string history = file("plan1log.txt");
  tap("weight");
  tap("+");
  tap("bluetick.png");
  // A weight of 0 is not taken, so 80.5 stands. Statistics and calendar then add a weight line
  // each, while the 90 is dropped by the back key.
  enter("weight", "0");
  tap("statsnew.png");
  auto tracked = phone().take_tracked();
  tracked.resize(3);
  const auto press = EndsWith("Summary to Stats view");
  EXPECT_THAT(tracked, ElementsAre(press, press, EndsWith("Saving new weight after training")));

  back();
  EXPECT_TRUE(shows("80.5 kg"));
  tap("calendarnew.png");
  back();
  enter("weight", "90");
  back();
  EXPECT_EQ(scene(), "plan");
  EXPECT_EQ(file("plan1log.txt"), history + "weight|80.5\nweight|80.5\n");
  EXPECT_THAT(file("myfile.txt"), testing::StartsWith("Male\nmetric\n80.5\n"));
}

TEST_F(training_summary, shows_and_saves_only_a_weight_that_was_read) {
  int summaries = 0;
  int built_on_ok = 0;
  // Lets one more file operation succeed in each round before one fails, until the finish gets
  // through without meeting the failure.
  for (int healthy = 0;; ++healthy) {
    SCOPED_TRACE(healthy);
    disk.files.clear();
    start_logging(sample::bench());
    press_done();
    disk.fail_after(healthy, 1);
    tap("finishnew.png");
    const bool failed = disk.has_failed();
    disk.mend();
    if (!failed) break;

    const std::string told = alert_message();
    if (!told.empty()) answer("OK");
    if (scene() != "summary") {
      EXPECT_EQ(file("plan1log.txt"), "(missing)");
      continue;
    }
    ++summaries;
    // Here the training was saved but the summary could not be read, and OK built it on a second
    // try.
    if (told == "Could not read your data.") ++built_on_ok;
    EXPECT_TRUE(shows("80 kg"));
    tap("checkvalge.png");
    EXPECT_THAT(file("plan1log.txt"), EndsWith(sample::bench() + "weight|80\n"));
    EXPECT_THAT(file("myfile.txt"), testing::StartsWith("Male\nmetric\n80\n"));
  }
  EXPECT_GT(built_on_ok, 0);
  EXPECT_GT(summaries, built_on_ok);
}

TEST_F(training_summary, still_shows_its_own_training_after_one_was_added_to_a_past_day) {
  finish(sample::bench() + sample::plank());
  const auto first_shown = labels();
  for (const char* control : {"calendarnew.png", "11", "menuadd.png", "Routine 2"}) tap(control);
  EXPECT_EQ(all("00:00:00").at(0).opacity, 0.01);
  open_first_row();
  press_done();
  tap("finishnew.png");
  // A training added to a past day ends in the calendar without a summary, so the back key returns
  // to the first one.
  ASSERT_EQ(scene(), "calendar");
  back();
  EXPECT_EQ(labels(), first_shown);
}

}  // namespace
}  // namespace kovelta
