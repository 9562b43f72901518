/*
 * Drives the logging screen through taps, drags and waits, then compares what it shows with the
 * routine and done-exercise files it saves. Most tests start from a routine built with the sample
 * lines, so the expected file is the same call with other sets. Timing tests move the phone's
 * clock by hand, which makes exact seconds safe to expect.
 */
#include "training/running_training.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using testing::IsSupersetOf;

using exercise_logging = running_training;

TEST_F(exercise_logging, steps_through_the_routine_without_marking_anything) {
  start_logging(sample::bench() + sample::running());
  tap("suurnoolvasak.png");
  EXPECT_THAT(texts(), IsSupersetOf({"Barbell bench press 1/2", "65 kg", "8 reps", "2/2"}));

  drag({200, 30}, {100, 30});
  EXPECT_THAT(texts(), IsSupersetOf({"Running 2/2", "5 km", "30 minutes"}));
  // Running has a single distance and time, so there are no buttons to add or delete sets and no
  // set label, and the done button stands alone in the middle.
  EXPECT_FALSE(shows("menuadd.png") || shows("deletenew.png") || shows("1/1"));
  EXPECT_EQ(box_of("checkvalge.png").centre().x, 160);

  tap("suurnoolparem.png");
  EXPECT_EQ(scene(), "training");
  // An empty file, not a missing one, which file() would give as "(missing)".
  EXPECT_EQ(file("doneexercises.txt"), "");
}

TEST_F(exercise_logging, cancels_only_an_exercise_that_is_done) {
  start_logging(sample::bench() + sample::plank());
  EXPECT_FALSE(shows("cancelnew.png"));
  press_done();
  // Marking the bench press done moved on to the plank; this goes back, as only a done exercise
  // offers to be cancelled.
  tap("suurnoolvasak.png");
  tap("cancelnew.png");
  EXPECT_EQ(alert_message(), "Are you sure you want to cancel this exercise?");
  answer("Yes");
  EXPECT_EQ(file("doneexercises.txt"), "");
  EXPECT_TRUE(shows("Plank 2/2"));
}

TEST_F(exercise_logging, adds_and_deletes_sets_but_keeps_the_last) {
  start_logging(sample::bench());
  tap("deletenew.png");
  // Adding a set also ends the delete mode: the labels are teal again, not red as they are below
  // while it is on.
  tap("menuadd.png");
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("60|10|65|8|0|0"));
  EXPECT_EQ(fill_at(box_of("1/3").centre()), palette::teal);

  tap("deletenew.png");
  // In delete mode a tap on any part of a set removes it, here 65 by 8. The mode stays on, so the
  // next two taps delete as well, until the last set is refused.
  tap("8 reps");
  wait(200ms);
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("60|10|0|0"));
  EXPECT_EQ(box_of("1/2").centre().y, 313 + 27 - 43);
  EXPECT_EQ(fill_at(box_of("1/2").centre()), palette::red);

  tap("2/2");
  tap("60 kg");
  EXPECT_THAT(alert_message(), testing::StartsWith("At least 1 set have to exist."));
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("60|10"));
}

TEST_F(exercise_logging, steps_each_value_in_its_own_unit) {
  const auto step_up = [&](std::string_view box, std::string_view unit) {
    tap(box);
    EXPECT_TRUE(shows(unit));
    // Three presses from 0 show the size of a step: 0.25 kg, 0.5 lbs, 0.1 mi, and 1 for
    // repetitions, seconds and minutes.
    for (int step = 0; step < 3; ++step) tap("+");
    tap("bluetick.png");
  };
  start_logging(sample::bench("0|0"));
  step_up("0 kg", "kg");
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("0.75|0"));

  disk.files["myfile.txt"] = sample::imperial_profile;
  start_logging(sample::bench("0|0") + sample::plank("0|0") + sample::running("0|0"));
  step_up("0 lbs", "lbs");
  step_up("0 reps", "reps");
  press_done();
  step_up("0 seconds", "sec");
  press_done();
  step_up("0 mi", "mi");
  step_up("0 minutes", "min");
  EXPECT_EQ(file("plan1day1.txt"),
            sample::bench("1.5|3") + sample::plank("3|0") + sample::running("0.3|3"));
}

TEST_F(exercise_logging, refreshes_a_done_record_in_its_place_when_a_set_is_corrected) {
  start_logging(sample::bench("600|10") + sample::plank());
  press_done();
  press_done();
  open_first_row();
  // The record holds the number of sets, then the lowest and highest value. Correcting 600 to 60
  // and adding an empty set makes it 2|0|60, still ahead of the plank.
  enter("600 kg", "60");
  tap("menuadd.png");
  EXPECT_EQ(file("doneexercises.txt"),
            "Barbell bench press|2|0|60|reps/sets\nPlank|2|30|45|time/sets\n");
}

TEST_F(exercise_logging, a_done_record_repeats_the_type_as_the_routine_writes_it) {
  start_logging(sample::exercise("Row", 301, "Reps/Sets", "back", "mid back", "40|10|50|8") +
                sample::plank());
  press_done();
  EXPECT_EQ(file("doneexercises.txt"), "Row|2|40|50|Reps/Sets\n");
  tap("suurnoolvasak.png");
  // The correction rewrites the record, which must keep the capitals of "Reps/Sets" too.
  enter("50 kg", "55");
  EXPECT_EQ(file("doneexercises.txt"), "Row|2|40|55|Reps/Sets\n");
}

TEST_F(exercise_logging, shows_only_what_was_saved) {
  start_logging(sample::bench() + sample::plank());
  disk.fail_after(0, memory_disk::for_ever);
  for (const char* button : {"menuadd.png", "checkvalge.png"}) {
    tap(button);
    answer("OK");
  }
  enter("60 kg", "70");
  answer("OK");
  EXPECT_THAT(texts(), IsSupersetOf({"Barbell bench press 1/2", "60 kg", "2/2"}));

  disk.mend();
  // The failed save left the entry open with its 70, so the tick alone saves it once the disk
  // works.
  tap("bluetick.png");
  EXPECT_EQ(file("plan1day1.txt"), sample::bench("70|10|65|8") + sample::plank());
}

TEST_F(exercise_logging, shows_the_pictures_in_turn_except_under_a_panel) {
  // Any shipped images will do. The fourth comes after a gap.
  start_logging("Lift|1|reps/sets|Lift it.|back|lats|g/h|beg|1.png|2.png|x|4.png|0|0\n");
  for (const char* picture : {"1.png", "2.png", "1.png"}) {
    EXPECT_TRUE(shows(picture));
    wait(1s);
  }
  // The loop ended as 2.png came up. It must still be there after the panel closes, and then stay
  // for a full second: 990 ms is too soon, and 10 ms more turns it.
  tap("question.png");
  wait(1s);
  EXPECT_TRUE(shows("Lift it."));
  tap("question.png");
  wait(990ms);
  EXPECT_TRUE(shows("2.png"));
  EXPECT_FALSE(shows("Lift it."));
  wait(10ms);
  EXPECT_TRUE(shows("1.png"));
}

TEST_F(exercise_logging, has_a_stopwatch_that_pauses_goes_on_and_resets) {
  start_logging(sample::bench());
  tap("clock.png");
  tap("START");
  wait(65s);
  tap("STOP");
  EXPECT_TRUE(phone().idle_timer_enabled());
  wait(10s);
  tap("START");
  wait(1s);
  // 65 s and 1 s of running make 66 s; the 10 s while stopped do not count.
  EXPECT_TRUE(shows("00:01:06"));

  tap("RESET");
  wait(5s);
  EXPECT_THAT(texts(), IsSupersetOf({"00:00:00", "START"}));

  tap("START");
  wait(5s);
  tap("clock.png");
  // Closing the panel threw away the 5 s before it, and starting and stopping at the same instant
  // adds nothing, so only the last second shows.
  for (const char* control : {"clock.png", "START", "STOP", "START"}) tap(control);
  wait(1s);
  EXPECT_TRUE(shows("00:00:01"));
}

TEST_F(exercise_logging, stops_the_stopwatch_on_every_way_out_of_its_panel) {
  // Done appears twice because it leads to different places: out of a routine with one exercise,
  // and on to the next exercise in a routine with two.
  const std::pair<std::string, action> ways[] = {
      {sample::bench(), [this] { tap("suurnoolvasak.png"); }},  // The panel's own arrow.
      {sample::bench(), [this] { tap("question.png"); }},
      {sample::bench(), [this] { back(); }},
      {sample::bench(), [this] { press_done(); }},
      {sample::bench() + sample::plank(), [this] { press_done(); }},
  };
  for (const auto& [routine, leave] : ways) {
    start_logging(routine);
    tap("clock.png");
    tap("START");
    // The display is kept lit only while the stopwatch runs, so this shows that it had started
    // before the way out is tried.
    EXPECT_FALSE(phone().idle_timer_enabled());
    leave();
    wait(300ms);
    EXPECT_TRUE(phone().idle_timer_enabled());
    EXPECT_FALSE(shows("RESET"));
    EXPECT_LE(running_timers(), 1);  // The slideshow's, or the overview's clock.
  }
}

}  // namespace
}  // namespace kovelta
