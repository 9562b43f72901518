/*
 * Checks the calendar's rules without any screen: the span of a month page, the description of a
 * routine, the totals of a day and its personal records. Most cases are tables of an input and the
 * expected result. The histories are built as text from sample lines and parsed, so the reading of
 * the file is tested along with the rules.
 */
#include <gmock/gmock.h>

#include "calendar/captions.h"
#include "calendar/month_grid.h"
#include "calendar/trained_day.h"
#include "datafiles/exercise_lines.h"
#include "support/sample_data.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;
using sample::bench, sample::plank, sample::running, sample::training;
using testing::ElementsAre;

constexpr date the_day = 2026y / 3 / 10;

TEST(calendar_rules, a_month_fills_five_or_six_weeks_from_a_monday) {
  // The cells are the days before the 1st, from Monday on, plus the month, rounded up to whole
  // weeks but to no fewer than five. March 2026 has 6 + 31 = 37 and takes 42; May has 4 + 31 = 35
  // and fits exactly; February 2027 has 28 and still takes 35.
  const struct {
    std::chrono::year_month month;
    date first;
    date last;
    std::size_t cells;
  } cases[] = {
      {2026y / 6, 2026y / 6 / 1, 2026y / 7 / 5, 35},    // Begins on a Monday.
      {2026y / 3, 2026y / 2 / 23, 2026y / 4 / 5, 42},   // Begins on a Sunday.
      {2026y / 5, 2026y / 4 / 27, 2026y / 5 / 31, 35},  // Ends in the 35th cell.
      {2026y / 8, 2026y / 7 / 27, 2026y / 9 / 6, 42},   // Ends in the 36th.
      {2027y / 2, 2027y / 2 / 1, 2027y / 3 / 7, 35},    // Four weeks would do.
      {2026y / 1, 2025y / 12 / 29, 2026y / 2 / 1, 35},  // Reaches into the year before,
      {2025y / 12, 2025y / 12 / 1, 2026y / 1 / 4, 35},  // and into the year after.
      {2024y / 3, 2024y / 2 / 26, 2024y / 3 / 31, 35},  // Follows a leap day,
      {2100y / 3, 2100y / 3 / 1, 2100y / 4 / 4, 35},    // which a full century lacks.
  };
  for (const auto& page : cases) {
    SCOPED_TRACE(month_caption(page.month));
    const std::vector<date> days = month_grid(page.month);
    ASSERT_EQ(days.size(), page.cells);
    EXPECT_EQ(datekey(days.front()), datekey(page.first));
    EXPECT_EQ(datekey(days.back()), datekey(page.last));
  }
}

TEST(calendar_rules, a_routine_is_described_by_its_groups_with_back_before_abs) {
  // Varies the muscle group alone, as the description depends on nothing else here.
  const auto of = [](std::string_view group) {
    return sample::exercise("Some", 1, "reps/sets", group, "unknown", "0|0");
  };
  // The groups come in a fixed order, whatever the order of the lines, and their case does not
  // matter. A group that is not known, such as "neck", counts as cardio. The plural goes by the
  // total, so three groups of one exercise each still make "exercises".
  const std::pair<std::string, std::string_view> cases[] = {
      {"", " exercise"},
      {of("legs"), "1 legs exercise"},
      {running() + bench() + of("Arms") + bench(), "2 chest, 1 arms, 1 cardio exercises"},
      {of("neck") + plank() + of("back"), "1 back, 1 abs, 1 cardio exercises"},
  };
  for (const auto& [lines, description] : cases) {
    EXPECT_EQ(routinedescription(parse_lines(lines, parse_routineline)), description);
  }
}

TEST(calendar_rules, a_day_adds_up_its_own_trainings_only) {
  // Three trainings fall on the day. Their calories are 200 + 15 + 100 = 315, and their durations
  // 0:40:0 and 0:40:30, with "none" adding nothing. The last weight of the day counts, in the
  // digits it was written with. The exercise that is named "weight" must not be taken for a weight
  // line.
  const history past(training(add_days(the_day, -1)) + running() + "weight|70\n" +
                     training(the_day, "routine one", "0:40:0", 200) + plank() + bench() +
                     "weight|81\nweight|80.50\nskiptraining|routine two\n" +
                     training(the_day, "routine three", "none", 15) + bench() +
                     training(the_day, "routine one", "0:40:30", 100) +
                     sample::exercise("weight", 1000, "reps/sets", "legs", "unknown", "5|10") +
                     training(add_days(the_day, 1)) + running() + "weight|90\n");

  const day_totals totals = readdaytotals(past, the_day);
  EXPECT_EQ(totals.trainings, 3U);
  EXPECT_EQ(totals.exercises, 4U);
  EXPECT_EQ(totals.calories, 315);
  EXPECT_EQ(totals.duration, 1h + 20min + 30s);
  EXPECT_EQ(totals.weight.value().text, "80.50");
  // Four exercises but three ids: the bench press, done in two trainings, is listed once, at its
  // first place.
  EXPECT_THAT(totals.exercise_ids, ElementsAre(406, 101, 1000));
}

// Chains the two steps: the ids that the totals collect are the exercises that are searched for
// records.
std::vector<personal_record> records_in(const std::string& text) {
  const history past(text);
  return finddayrecords(past, the_day, readdaytotals(past, the_day).exercise_ids);
}

TEST(calendar_rules, a_record_beats_every_set_before_the_day) {
  // The mark to beat is the 75 of nine days ago, not the 50 of the latest training.
  const std::string before = training(add_days(the_day, -9)) + bench("75|5|70|5") +
                             training(add_days(the_day, -2)) + bench("50|5");
  const std::string day = training(the_day);
  const std::string later = training(add_days(the_day, 1));
  const auto bench_record = [](double from, double to) {
    return std::vector<personal_record>{{"Barbell bench press", from, to}};
  };
  // Only the weight counts, so 75 with 99 repetitions is no record. Two trainings on the day give
  // one record, with the best set of both. What comes later neither raises a record nor makes one,
  // and a first exercise is measured from 0, which a set of 0 does not beat.
  const std::pair<std::string, std::vector<personal_record>> cases[] = {
      {before + day + bench("60|9|80|1|70|5"), bench_record(75, 80)},
      {before + day + bench("75|99"), {}},
      {before + day + bench("90|1") + day + bench("80|1"), bench_record(75, 90)},
      {before + day + bench("80|1") + later + bench("100|1"), bench_record(75, 80)},
      {before + later + bench("100|1"), {}},
      {day + bench("20|1"), bench_record(0, 20)},
      {day + bench("0|10"), {}},
  };
  for (const auto& [text, records] : cases) EXPECT_EQ(records_in(text), records) << text;
}

TEST(calendar_rules, records_go_by_id_in_the_order_done_under_their_latest_name) {
  const auto custom = [](std::string_view name, int id, std::string_view type) {
    return sample::exercise(name, id, type, "legs", "unknown", "9|1");
  };
  // Two exercises share the name "Sled", but the 9 under id 1001 does not stand against the 9
  // under 1000. The name and type come from the latest entry for the id, even though that lies
  // after the day.
  EXPECT_THAT(records_in(training(add_days(the_day, -1)) + custom("Sled", 1001, "reps/sets") +
                         training(the_day) + custom("Sled", 1000, "reps/sets") + plank() +
                         training(add_days(the_day, 1)) + custom("Hike", 1000, "time")),
              ElementsAre(personal_record{"Hike", 0, 9, exercise_type::time},
                          personal_record{"Plank", 0, 45, exercise_type::time_sets}));
}

}  // namespace
}  // namespace kovelta
