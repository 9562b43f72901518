/*
 * Adds trainings to past days through the calendar: from an untrained day or a trained one to the
 * chooser of routines, through the exercises, and back to the month page. The tests then read the
 * history file and the day screens to see that the entry stands under the right plan and date.
 * They also cover the way back out of the chooser, its scrolling, and dates before 1970.
 */
#include "calendar_screen_test.h"

namespace kovelta {
namespace {

using sample::bench, sample::plank, sample::running, sample::training;
using testing::ElementsAre;

using calendar_past_training = calendar_screen_test;

TEST_F(calendar_past_training, lands_in_the_viewed_plans_history_in_date_order) {
  // The Plank done on the 11th reaches 45. That beats the 40 before it, and the 90 after it must
  // not count against it, so with the first Running the day has 2 records.
  const std::string earlier = training(2026y / 3 / 9) + plank("40|0") + "weight|80\n";
  const std::string later = training(2026y / 3 / 16) + plank("90|0");
  disk.files = {{"myfile.txt", "Male\nmetric\n80\n180\nMart\n30\nE-mail\n2"},
                {"plan2.txt", sample::header("Core")},
                {"plan2day1.txt", bench()},
                {"plan2day2.txt", plank() + running()},
                {"plan2log.txt", earlier + later}};
  open_calendar();

  tap("11");
  tap("menuadd.png");
  tap("Routine 1");
  back();  // The wrong one.
  // Leaving a routine that was begun has to be confirmed, and then the chooser is back.
  answer("Yes");
  tap("Routine 2");
  tap("Plank");
  // One check for each of the routine's two exercises.
  tap("checkvalge.png");
  tap("checkvalge.png");
  tap("finishnew.png");
  EXPECT_THAT(ringed_days(), ElementsAre("9", "11", "16"));

  // The entry goes between the two that were there, after the weight line that belongs to the 9th.
  // It has no duration.
  EXPECT_EQ(file("plan2log.txt"), earlier + training(2026y / 3 / 11, "routine two", "none", 304) +
                                      plank() + running() + later);
  EXPECT_EQ(file("plan1log.txt"), "(missing)");

  tap("11");
  EXPECT_THAT(texts(), ElementsAre("Plank", "30-45sec", "2 sets", "Running", "5km", "1 sets",
                                   "March 11, 2026", "EXERCISES", "SUMMARY"));
  tap("SUMMARY");
  EXPECT_THAT(texts(),
              ElementsAre("March 11, 2026", "EXERCISES", "SUMMARY", "Exercises", "2", "Kcal. Burnt",
                          "304", "Duration", "none", "Weight", "-", "2 Records", "View Records"));
}

TEST_F(calendar_past_training, the_chooser_leads_back_to_the_day_screen_that_opened_it) {
  open_calendar(training(2026y / 3 / 10) + bench(), {bench() + plank(), running(), running()});
  // A routine without its file stays in the list, described as having no groups.
  disk.files.erase("plan1day2.txt");
  tap("11");
  tap("menuadd.png");
  EXPECT_THAT(texts(),
              ElementsAre("Routine 1", "1 chest, 1 abs exercises", "Routine 2", " exercise",
                          "Routine 3", "1 cardio exercise", "Select routine"));
  back();
  EXPECT_THAT(texts(), ElementsAre("March 11, 2026", "No training"));

  back();
  tap("10");
  // The chooser can also be opened from a day that has trainings. The back key must then lead to
  // that day's exercises and not to the empty day screen.
  tap("addgrey.png");
  EXPECT_EQ(scene(), "addtraining");
  back();
  EXPECT_EQ(scene(), "cal_exercises");
}

TEST_F(calendar_past_training, the_chooser_scrolls_from_six_routines_on_beneath_its_band) {
  // Each routine adds 75 to the list: seven overflow by 115 and six by 40, while five leave 35 to
  // spare.
  for (const auto& [routines, lowest] : {std::pair{5, 0}, {6, -40}, {7, -115}}) {
    open_calendar(std::nullopt, std::vector(routines, bench()));
    tap("11");
    tap("menuadd.png");
    const double top = box_of("Routine 1").top;
    drag({160, 400}, {160, 100});
    EXPECT_NEAR(box_of("Routine 1").top - top, lowest, 0.01);
  }
  // Goes on from the last case, seven routines scrolled to the end. The second row must have moved
  // up beneath the band, or the tap below would prove nothing.
  ASSERT_LT(box_of("Routine 2").top, 55);
  tap({80, 35});
  EXPECT_EQ(scene(), "addtraining");
  tap("Routine 7");
  EXPECT_TRUE(shows("Routine seven"));
}

TEST_F(calendar_past_training, reads_back_on_every_day_that_takes_one) {
  // Today, the days either side of the start of epoch seconds, and the oldest day of all.
  const std::pair<date, const char*> days[] = {{2026y / 3 / 18, "March 18, 2026"},
                                               {1970y / 1 / 1, "January 1, 1970"},
                                               {1969y / 12 / 31, "December 31, 1969"},
                                               {1000y / 1 / 1, "January 1, 1000"}};
  // Counts from March 2026, so the calendar has to stand at the current month, as it does after
  // each training or day screen. January 1970 is 56 * 12 + 2 = 674 taps away.
  const auto show_month_of = [this](date day) {
    const auto months = std::chrono::year_month(2026y / 3) - (day.year() / day.month());
    for (auto step = months.count(); step > 0; --step) tap("suurnoolvasak.png");
  };
  // Takes the first match below the band. That is the wanted day, since none of these dates has a
  // namesake earlier in its grid.
  const auto tap_day = [this](date day) {
    const std::string number = std::to_string(static_cast<unsigned>(day.day()));
    std::size_t index = 0;
    while (box_of(number, index).top < 220) ++index;  // Today's number in the band.
    tap(number, index);
  };
  open_calendar(std::nullopt, {plank()});
  // The dates run backwards, so each new entry has to be placed before those already written.
  for (const auto& [day, title] : days) {
    SCOPED_TRACE(title);
    show_month_of(day);
    tap_day(day);
    tap("menuadd.png");
    tap("Routine 1");
    tap("Plank");
    tap("checkvalge.png");
    tap("finishnew.png");
    ASSERT_EQ(scene(), "calendar");
  }

  // Read back only after all four are written, so that a later insertion that spoilt an earlier
  // entry would show.
  for (const auto& [day, title] : days) {
    SCOPED_TRACE(title);
    show_month_of(day);
    EXPECT_THAT(ringed_days(), testing::Contains(std::to_string(static_cast<unsigned>(day.day()))));
    tap_day(day);
    EXPECT_THAT(texts(), ElementsAre("Plank", "30-45sec", "2 sets", title, "EXERCISES", "SUMMARY"));
    back();
  }
  tap("30");  // Of December 999, which the grid of January 1000 begins with.
  EXPECT_EQ(scene(), "calendar");
}

}  // namespace
}  // namespace kovelta
