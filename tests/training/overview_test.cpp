/*
 * Plays trainings through the screens of a simulated phone and checks the files, texts and tracked
 * events they leave. Where a test needs a past, it fills the in-memory disk before start(), which
 * launches the app. Exercises are logged with enter() and press_done(), and the finish button then
 * leads to the summary, to a skip where nothing was done, or to a question where some exercises
 * are open. Time moves with wait() and set_clock(), so durations can be compared exactly.
 */
#include "training/running_training.h"

namespace kovelta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

using training_overview = running_training;

std::string epoch_text(moment instant) {
  return std::to_string(instant.time_since_epoch().count());
}

TEST_F(training_overview, trains_all_three_types_from_start_to_summary) {
  const std::string earlier = sample::training(sample::today, "routine two") +
                              sample::bench("60|5") + sample::plank("45|0") +
                              "skiptraining|routine one\n";
  // With routine two trained and routine one skipped the cycle is complete, so a new one opens at
  // routine one. The 60 and 45 are also the values to beat: 62.5 is a record, an equal 45 is not,
  // and the first running makes the second record.
  disk.files["plan1log.txt"] = earlier;
  disk.files["doneexercises.txt"] = "Plank|1|9|9|time/sets\n";
  disk.files["myfile.txt"] = "male\nmetric\n80\n180\nMart\n30\nE-mail\n3";
  start_logging(sample::bench("0|0|0|0") + sample::plank("0|10|0|10") + sample::running("0|0"));
  // This column holds nothing but zeros, so one entry fills both sets, and "060" is stored as 60.
  // The next entry changes the second set alone.
  enter("0 kg", "060");
  enter("60 kg", "62.5", 1);
  enter("0 reps", "10");
  press_done();
  enter("0 seconds", "45");
  press_done();
  enter("0 km", "5.2");
  enter("0 minutes", "30");
  press_done();

  const std::string routine =
      sample::bench("60|10|62.5|10") + sample::plank("45|10|45|10") + sample::running("5.2|30");
  EXPECT_EQ(file("plan1day1.txt"), routine);
  EXPECT_EQ(file("doneexercises.txt"),
            "Barbell bench press|2|60|62.5|reps/sets\n"
            "Plank|2|45|45|time/sets\n"
            "Running|30|5.2|5.2|time\n");
  EXPECT_THAT(texts(), IsSupersetOf({" 60kg-\n62.5kg", "2 SETS", "45 sec", "5.2 km", "30 MIN"}));

  const moment end = sample::now + 1h + 2min + 5s;
  phone().set_clock(end);
  // Drops what was tracked so far, so that the exact list below holds just the events of the
  // finish.
  phone().take_tracked();
  tap("finishnew.png");
  EXPECT_THAT(phone().take_tracked(),
              ElementsAre(EndsWith("finish training"), "screen: summary", "scene: summary"));
  EXPECT_THAT(texts(), IsSupersetOf({"3/3", "317", "01:02:05", "2", "80 kg"}));
  EXPECT_EQ(running_timers(), 0);
  enter("weight", "80.25");
  tap("checkvalge.png");

  EXPECT_EQ(file("plan1log.txt"), earlier + "training|routine one\ndate|18.3.2026|" +
                                      epoch_text(end) + "\ntime|1:2:5\ncalories|317\n" + routine +
                                      "weight|80.25\n");
  EXPECT_EQ(file("myfile.txt"), "male\nmetric\n80.25\n180\nMart\n30\nE-mail\n1\n");
  EXPECT_THAT(labels(), IsSupersetOf({"ROUTINE TWO", "linnukepassiivne.png"}));
}

TEST_F(training_overview, keeps_its_clock_across_visits_and_never_below_zero) {
  start_logging(sample::bench());
  // Opening the row has already taken 0.3 s, so the clock stands at 65.3 s here and at 68.3 s
  // after the later waits; parts of a second are cut off.
  wait(65s);
  back();
  EXPECT_TRUE(shows("00:01:05"));
  tap("editnew.png");
  wait(2s);
  back();
  wait(1s);
  EXPECT_TRUE(shows("00:01:08"));

  // The start now lies an hour ahead, and the negative duration is shown as zero.
  phone().set_clock(sample::now - 1h);
  wait(100ms);
  EXPECT_TRUE(shows("00:00:00"));
  back();
  answer("Yes");
  EXPECT_EQ(scene(), "plan");
  EXPECT_EQ(running_timers(), 0);
}

TEST_F(training_overview, turns_a_training_with_nothing_done_into_a_skip) {
  start(sample::bench());
  tap("finishnew.png");
  EXPECT_EQ(alert_message(), "You did not perform any exercises. This training will be skipped!");
  EXPECT_THAT(phone().take_tracked().back(),
              EndsWith("Skipping training without any execrises peformed"));
  answer("Continue");
  EXPECT_EQ(file("plan1log.txt"), "skiptraining|routine one\n");
  EXPECT_EQ(scene(), "plan");
}

TEST_F(training_overview, asks_before_finishing_without_some_exercises) {
  start_logging(sample::bench() + sample::plank() + sample::bench("70|5"));
  press_done();
  back();
  // One press marks two rows, because both bench lines carry the same exercise. The question still
  // counts 1 done, while finishing writes both lines and shows 2/3.
  EXPECT_EQ(all("bluedone.png").size(), 2);

  tap("finishnew.png");
  EXPECT_THAT(alert_message(), HasSubstr("exercises were not saved.Do you want to continue?"));
  EXPECT_THAT(phone().take_tracked().back(), EndsWith("skipping execrises. Done: 1 out total of3"));
  answer("Cancel");
  EXPECT_EQ(file("plan1log.txt"), "(missing)");
  tap("finishnew.png");
  answer("Yes");
  EXPECT_TRUE(shows("2/3"));
  EXPECT_THAT(file("plan1log.txt"), EndsWith(sample::bench() + sample::bench("70|5")));
}

TEST_F(training_overview, goes_on_when_the_finish_cannot_be_read_and_writes_it_once) {
  disk.files["plan1log.txt"] = "";
  start_logging(sample::bench());
  press_done();
  for (const char* name : {"doneexercises.txt", "plan1day1.txt", "plan1log.txt", "myfile.txt"}) {
    disk.unreadable = {name};
    tap("finishnew.png");
    EXPECT_EQ(alert_message(), "Could not read your data.") << name;
    answer("OK");
  }
  disk.unreadable.clear();
  wait(9s);
  EXPECT_TRUE(shows("00:00:09"));

  tap("finishnew.png");
  EXPECT_EQ(file("plan1log.txt"), "training|routine one\ndate|18.3.2026|" +
                                      epoch_text(phone().now()) + "\ntime|0:0:9\ncalories|13\n" +
                                      sample::bench());
  // A record must beat the history. Had a refused finish already logged this training, its weight
  // would now merely equal itself.
  EXPECT_TRUE(shows("1"));  // Still a record.
}

TEST_F(training_overview, scrolls_from_four_rows_on_and_hides_rows_under_band_and_bar) {
  const std::string three = sample::bench() + sample::plank() + sample::running();
  start(three);
  const double top = box_of("Plank").top;
  drag({200, 350}, {200, 80});
  EXPECT_EQ(box_of("Plank").top, top);

  start(three + three);
  tap(point{110, 420});
  drag({200, 350}, {200, 80});
  // The finger moves 270 but six rows give way by 200, where the list ends. The taps before and
  // after this drag land under the bar and the band, and must not open a row.
  EXPECT_EQ(box_of("Plank").top, top - 200);
  tap(point{200, 20});
  ASSERT_EQ(scene(), "training");
  tap("Running", 1);
  EXPECT_TRUE(shows("Running 6/6"));
}

}  // namespace
}  // namespace kovelta
