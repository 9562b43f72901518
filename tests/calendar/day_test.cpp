/*
 * Drives the day screen of the calendar by taps and drags, from a written history to the texts
 * that appear. Each test opens 10 March 2026 through open_day() and then looks at the exercises
 * tab, the summary tab or the list of records. Trainings on the days around it are there to show
 * what must not be counted in.
 */
#include "calendar_screen_test.h"

namespace kovelta {
namespace {

using sample::bench, sample::plank, sample::running, sample::training;
using testing::ElementsAre, testing::IsSupersetOf;

constexpr date the_day = 2026y / 3 / 10;

class calendar_day : public calendar_screen_test {
 protected:
  // The grid runs from 23 February to 5 April, so the number 10 occurs in it once.
  void open_day(const std::string& history) {
    open_calendar(history);
    tap("10");
  }

  /// The text beside a label on the same tile row.
  std::string tile(std::string_view label) {
    // With a missing label the index lies beyond the end, and at() throws instead of reading a
    // wrong text.
    const std::vector<std::string> shown = texts();
    return shown.at(std::ranges::find(shown, label) - shown.begin() + 1);
  }
};

TEST_F(calendar_day, shows_both_of_two_trainings_on_both_tabs) {
  disk.files["myfile.txt"] = sample::imperial_profile;
  // Two trainings on the day, between one the day before and one the day after. The second adds 55
  // of the 255 kcal and 0:40:0 of the 1:20:0, and its weight of 130.5 replaces the earlier 131.
  // The three records are the bench press, 80 over 75, and the first Plank and "time".
  open_day(training(add_days(the_day, -1)) + bench("75|5") + training(the_day) +
           bench("62.5|10|80|5|70|8") + plank() + "weight|131\nskiptraining|routine two\n" +
           training(the_day, "routine one", "0:40:0", 55) +
           sample::exercise("time", 1000, "time", "cardio", "unknown", "5|30") + "weight|130.5\n" +
           training(add_days(the_day, 1)) + running());

  EXPECT_THAT(texts(), ElementsAre("Barbell bench press", "62.5-80lbs", "3 sets",  //
                                   "Plank", "30-45sec", "2 sets",                  //
                                   "time", "5mi", "1 sets",                        //
                                   "March 10, 2026 (2 trainings)", "EXERCISES", "SUMMARY"));
  // Neighbours in the list, yet two slots apart: the separator between the trainings takes a slot
  // of its own.
  EXPECT_NEAR(box_of("time").top - box_of("Plank").top, 2 * 80, 0.01);
  EXPECT_EQ(all("SUMMARY").at(0).opacity, 0.3);

  tap("SUMMARY");
  // The tab is active by now, so a second tap must change nothing.
  tap("SUMMARY");
  EXPECT_THAT(texts(), ElementsAre("March 10, 2026 (2 trainings)", "EXERCISES", "SUMMARY",
                                   "Exercises", "3", "Kcal. Burnt", "255", "Duration", "1:20:0",
                                   "Weight", "130.5 lbs", "3 Records", "View Records"));
  tap("EXERCISES");
  EXPECT_EQ(scene(), "cal_exercises");
}

TEST_F(calendar_day, scrolls_from_five_slots_on_counting_the_separators) {
  const std::string start = training(the_day) + plank() + bench();
  // A slot is 80 high and the expected values leave room for 340. Four slots fit; four exercises
  // and a separator make 5 * 80 = 400, which scrolls by 60; seven exercises make 560, which
  // scrolls by 220.
  const std::pair<std::string, double> cases[] = {
      {start + bench() + bench(), 0},
      {start + training(the_day) + bench() + bench(), -60},
      {start + bench() + bench() + bench() + bench() + bench(), -220},
  };
  for (const auto& [history, lowest] : cases) {
    open_day(history);
    const double top = box_of("Plank").top;
    drag({160, 450}, {160, 60});  // Ends on the tab row, which must not answer.
    EXPECT_NEAR(box_of("Plank").top - top, lowest, 0.01);
    drag({160, 120}, {160, 470});
    EXPECT_NEAR(box_of("Plank").top, top, 0.01);
  }
}

TEST_F(calendar_day, makes_up_no_weight_duration_or_record) {
  // The weight belongs to the day before and must not be borrowed. The same bench press on both
  // days sets no record.
  open_day(training(add_days(the_day, -1)) + bench() + "weight|80\n" +
           training(the_day, "routine one", "none", 0) + bench());
  tap("SUMMARY");
  EXPECT_TRUE(shows("March 10, 2026"));
  EXPECT_EQ(tile("Duration"), "none");
  EXPECT_EQ(tile("Weight"), "-");
  EXPECT_EQ(tile("No Records"), "-");

  // The second dash stands on the records tile. It must open nothing, so that the back key leads
  // straight to the calendar.
  tap("-", 1);
  back();
  EXPECT_EQ(scene(), "calendar");
}

TEST_F(calendar_day, keeps_the_tab_and_the_back_key_from_acting_under_the_records_list) {
  open_day(training(add_days(the_day, -1)) + bench("75|5") + training(the_day) + bench("80|1"));
  tap("SUMMARY");
  EXPECT_EQ(tile("1 Record"), "View Record");

  // The second round shows that the list can be opened again after it was closed.
  for (int opening = 0; opening < 2; ++opening) {
    tap("View Record");
    tap("EXERCISES");
    back();
    EXPECT_THAT(texts(), IsSupersetOf({"Previous", "Barbell bench press", "75 kg", "80 kg"}));
    tap("suurnoolvasak.png");
    EXPECT_EQ(scene(), "cal_summary");
    EXPECT_FALSE(shows("Previous"));
  }
  back();
  EXPECT_EQ(scene(), "calendar");
}

}  // namespace
}  // namespace kovelta
