/*
 * Checks how daily values become graph pages: days are gathered into weeks or months, pages of
 * seven points get their dates and names, and a scale is laid through the values. Periods count
 * back from today, so index 0 is the newest and may be cut short. Today is passed in, which keeps
 * the results independent of the clock.
 */
#include "widgets/graph_layout.h"

#include <gmock/gmock.h>

#include "common/text.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;
using enum graph_interval;

constexpr date wednesday = 2026y / 3 / 18;
constexpr date monday = 2026y / 3 / 16;
constexpr date sunday = 2026y / 3 / 22;

// The newest period comes first and the oldest takes what is left: 12 days up to a Wednesday give
// 3, 7 and 2.
TEST(graph_layout, divides_days_into_weeks_from_monday_and_calendar_months) {
  const struct {
    timeline periods;
    std::size_t days;
    series lengths;
  } cases[] = {
      {{week, wednesday}, 12, {3, 7, 2}},
      {{week, monday}, 8, {1, 7}},
      {{week, sunday}, 8, {7, 1}},
      {{month, 2024y / 3 / 1}, 100, {1, 29, 31, 31, 8}},
      {{month, 2026y / 3 / 31}, 59, {31, 28}},
      {{month, wednesday}, 0, {}},
  };
  // Giving back a bucket's size makes the result show the division itself.
  const auto length = [](std::span<const double> days) { return static_cast<double>(days.size()); };
  for (const auto& [periods, days, lengths] : cases) {
    EXPECT_EQ(periods.bucketed(series(days), length), lengths) << datekey(periods.today);
  }
}

// Week numbers count back from the current week and go from 1 to 53, so 22.12.2025 is 53, and 53
// weeks before each week 1 stands another, as on 18.12.2023.
TEST(graph_layout, gives_each_page_its_dates_and_names) {
  const struct {
    timeline periods;
    int page;
    std::string range;
    std::string labels;
  } cases[] = {
      {{day, 2026y / 3 / 3}, 0, "25.2.2026 - 3.3.2026", "Wed Thu Fri Sat Sun Mon Tue"},
      {{day, 2024y / 3 / 3}, 0, "26.2.2024 - 3.3.2024", "Mon Tue Wed Thu Fri Sat Sun"},
      {{day, 2026y / 1 / 9}, 1, "27.12.2025 - 2.1.2026", "Sat Sun Mon Tue Wed Thu Fri"},
      {{week, monday}, 0, "2.2.2026 - 16.3.2026", "6 7 8 9 10 Last\nweek This\nweek"},
      {{week, sunday}, 0, "2.2.2026 - 22.3.2026", "6 7 8 9 10 Last\nweek This\nweek"},
      {{week, wednesday}, 1, "15.12.2025 - 1.2.2026", "52 53 1 2 3 4 5"},
      {{week, wednesday}, 16, "11.12.2023 - 28.1.2024", "53 1 2 3 4 5 6"},
      {{week, 2026y / 1 / 2}, 1, "29.9.2025 - 16.11.2025", "41 42 43 44 45 46 47"},
      {{month, 2026y / 3 / 5}, 0, "1.9.2025 - 5.3.2026", "Sept Oct Nov Dec Jan Feb Mar"},
      {{month, 2026y / 3 / 31}, 1, "1.2.2025 - 31.8.2025", "Feb Mar Apr May June July Aug"},
      {{month, 2024y / 9 / 30}, 1, "1.8.2023 - 29.2.2024", "Aug Sept Oct Nov Dec Jan Feb"},
  };
  for (const auto& [periods, page, range, labels] : cases) {
    EXPECT_EQ(periods.range_text(page), range);
    std::vector<std::string> names;
    // Places count back in time, so 6 is the oldest and is read first; page 1 takes 13 down to 7.
    for (int place = 6; place >= 0; --place) names.push_back(periods.label(7 * page + place));
    EXPECT_EQ(join(names, " "), labels) << range;
  }
}

// Six steps span the lowest to the highest value and gridline 7 lies one step above, so 78 to 80
// has steps of a third. Equal values get a scale from 0 up to them, or up to 10 if they are 0.
TEST(graph_layout, never_has_a_scale_without_height) {
  const struct {
    series values;
    double first_steps_up;
    std::string labels;
  } cases[] = {
      {{0, 0}, 0, "0 1.7 3.3 5 6.7 8.3 10 11.7"},
      {{80, 80}, 6, "0 13.3 26.7 40 53.3 66.7 80 93.3"},
      {{79, 78, 80}, 3, "78 78.3 78.7 79 79.3 79.7 80 80.3"},
  };
  for (const auto& [values, first_steps_up, labels] : cases) {
    const graph_scale scale(values);
    EXPECT_EQ(scale.steps_up(values.front()), first_steps_up);
    std::vector<std::string> shown;
    for (int gridline = 0; gridline <= 7; ++gridline) shown.push_back(scale.label(gridline));
    EXPECT_EQ(join(shown, " "), labels);
  }
}

}  // namespace
}  // namespace kovelta
