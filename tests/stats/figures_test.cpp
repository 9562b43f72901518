/*
 * Tests the calculations behind the statistics pages directly, without a screen. Each history is
 * built as text from small record builders, parsed, and handed to one function. The series by day
 * run from today back to the oldest day that counts, so the first element is today and the last is
 * the oldest. Records belong to the date line before them, and several cases place data ahead of
 * the first date to show that it is ignored.
 */
#include <gmock/gmock.h>

#include "stats/day_series.h"
#include "stats/exercise_figures.h"
#include "stats/plan_figures.h"
#include "support/sample_data.h"

namespace kovelta {
namespace {

using namespace sample;
using testing::ElementsAre;

std::string days_ago(int days, int calories = 200) {
  // A negative number of days gives a training after today.
  return training(add_days(today, -days), "routine one", "0:40:0", calories);
}

std::string lift(int id, std::string_view group, std::string_view subgroup) {
  return exercise("Lift", id, "reps/sets", group, subgroup, "20|10");
}

TEST(day_series, reaches_the_oldest_training_wherever_it_stands_and_takes_later_days_as_today) {
  // The oldest training stands in the middle of the text, so the length of four cannot come from
  // the first or last line. The training 400 days ahead is counted with today's, which makes two.
  const history past(days_ago(1) + days_ago(3) + "skiptraining|routine two\n" + days_ago(0) +
                     days_ago(-400));
  EXPECT_THAT(trainings_per_day(past, today), ElementsAre(2, 1, 0, 1));
}

TEST(day_series, counts_calendar_days_across_the_change_to_summer_time) {
  // This is the last second of 28 March, and the 29th has only 23 hours. The second and third
  // trainings are the first and last seconds of that day, and the fourth opens the 30th. Counting
  // in steps of 24 hours would put the fourth on the 29th as well.
  const moment last_second = local_noon(2026y / 3 / 28) + 12h - 1s;
  const auto logged = [](moment epoch) {
    return "date|-|" + std::to_string(epoch.time_since_epoch().count()) + "\n";
  };
  const history past(logged(last_second) + logged(last_second + 1s) + logged(last_second + 23h) +
                     logged(last_second + 23h + 1s));
  EXPECT_THAT(trainings_per_day(past, 2026y / 3 / 30), ElementsAre(1, 2, 1));
}

TEST(day_series, averages_calories_over_a_days_trainings_and_then_over_trained_days) {
  const history past(days_ago(2, 0) + days_ago(2, 200) + days_ago(0, 300) + days_ago(0, 501));
  const series days = calories_per_day(past, today);
  // Today is (300 + 501) / 2 and two days ago (0 + 200) / 2. The mean leaves out the empty day
  // between them: (400.5 + 100) / 2 = 250.25, rounded to 250.3.
  EXPECT_THAT(days, ElementsAre(400.5, 0, 100));
  EXPECT_EQ(mean_of_trained_days(days), 250.3);
  EXPECT_EQ(mean_of_trained_days(series{0, 0}), 0);
}

TEST(day_series, carries_each_days_last_weight_forward_from_the_oldest) {
  // The 99 has no date and is dropped, and the training nine days ago has no weight, so the series
  // begins four days ago. Of two weights in one training the later counts, and a training without
  // one changes nothing.
  const history past("weight|99\n" + days_ago(9) + days_ago(4) + "weight|80\n" + days_ago(1) +
                     "weight|79\nweight|78.5\n" + days_ago(1));
  EXPECT_THAT(readweightseries(past, today), ElementsAre(78.5, 78.5, 80, 80, 80));
  EXPECT_THAT(readweightseries(history("weight|99\n" + days_ago(3)), today), ElementsAre());
}

TEST(day_series, takes_the_heaviest_set_of_a_day) {
  // The series reaches back to the oldest training of any kind, so the day with only a plank still
  // has its 0. Both trainings two days ago are searched, and 75 is the heaviest of their sets.
  const history past(bench("200|1") + days_ago(3) + plank("90|0") + days_ago(2) +
                     bench("60|10|75|5|65|8") + days_ago(2) + bench("70|12"));
  EXPECT_THAT(readbestsets(past, 101, today), ElementsAre(0, 0, 75, 0));
}

TEST(plan_figures, periods_are_30_and_180_days_with_today) {
  // Trainings 30 and 180 days old fall just outside their periods, as today is the first day of
  // each. In the shortest one the two bench sets stand against one for triceps, 66.7 to 33.3;
  // running and forearms belong to none of the seven muscles and do not enter the total.
  const history past(days_ago(180) + lift(1, "legs", "thighs") + days_ago(179) +
                     lift(2, "back", "mid back") + days_ago(30) + lift(3, "Arms", "Mid deltoid") +
                     days_ago(29) + bench() + running() + days_ago(0) + lift(4, "arms", "triceps") +
                     lift(5, "arms", "forearms"));
  const auto shares = [&](chart_period period) {
    std::vector<double> percents;
    for (const muscle trained : muscles) {
      percents.push_back(muscle_shares(past, period, today).percent(trained));
    }
    return percents;
  };
  EXPECT_THAT(shares(chart_period::thirty), ElementsAre(66.7, 33.3, 0, 0, 0, 0, 0));
  EXPECT_THAT(shares(chart_period::oneeighty), ElementsAre(40, 20, 0, 20, 0, 0, 20));
  EXPECT_THAT(shares(chart_period::all), ElementsAre(33.3, 16.7, 0, 16.7, 16.7, 0, 16.7));
}

TEST(exercise_figures, lists_each_exercise_once_in_the_order_of_first_appearance) {
  // An exercise whose name is also a record word must still be read as an exercise.
  const std::string named_like_a_record =
      exercise("weight", 1000, "time", "Chest", "unknown", "1|1");
  const history past(days_ago(2) + lift(7, "back", "mid back") + named_like_a_record + running() +
                     lift(8, "arms", "shoulders") + days_ago(1) + bench() + named_like_a_record +
                     lift(9, "back", "biceps"));
  std::vector<std::vector<std::int64_t>> ids;
  for (const auto& section : trained_exercises(past)) {
    ids.emplace_back();
    for (const catalogueline& listed : section) ids.back().push_back(listed.id);
  }
  // The exercise with "back" and "biceps" appears in both sections, and repeats within a section
  // are dropped. Running has no section.
  EXPECT_EQ(ids, (decltype(ids){{1000, 101}, {}, {9}, {8}, {}, {}, {7, 9}}));
}

TEST(exercise_figures, estimates_the_1_rm_from_the_nearest_entry_of_the_table) {
  // Halves round up, so 9.5 uses the entry for 10. Counts beyond the table use its last entry, and
  // those that round to 0 or lie below it give 0.
  const std::pair<double, double> cases[] = {{1, 100},     {10, 133.33},   {9.5, 133.33},
                                             {25, 166.67}, {1e13, 166.67}, {0, 0},
                                             {0.4, 0},     {-3, 0}};
  for (const auto& [repetitions, estimate] : cases) {
    EXPECT_NEAR(one_rep_max({100, repetitions}), estimate, 0.01) << repetitions;
  }
}

}  // namespace
}  // namespace kovelta
