/*
 * Groups a series of days into periods and works out the texts and the scale for drawing them.
 * bucketed() cuts the days at the dates that first_day() gives, and range_text() names a page by
 * them. graph_scale fixes its bounds when it is built, and both its heights and its labels are
 * measured by these.
 */
#include "widgets/graph_layout.h"

#include <algorithm>

#include "common/graph_dates.h"
#include "common/numbers.h"
#include "common/text.h"

namespace kovelta {
namespace {

using std::chrono::sys_days;
using std::chrono::weekday;

std::string week_label(date today, int weeks_back) {
  if (weeks_back == 0) return "This\nweek";
  if (weeks_back == 1) return "Last\nweek";
  constexpr int weeks_a_year = 53;  // Whatever the year.
  // Counting back past week 1 wraps around: three weeks before week 2 gives -1, which becomes 52.
  const int number = (week_number(today) - weeks_back) % weeks_a_year;
  return std::to_string(number > 0 ? number : number + weeks_a_year);
}

}  // namespace

date timeline::first_day(int period) const {
  if (interval == graph_interval::day) return add_days(today, -period);
  if (interval == graph_interval::week) {
    // The weekday difference is 0 to 6, so a Sunday goes back six days.
    const sys_days monday = sys_days(today) - (weekday(today) - std::chrono::Monday);
    return monday - std::chrono::weeks(period);
  }
  // Going to the 1st before subtracting keeps the date valid, since not every month has a 31st.
  return today.year() / today.month() / 1 - std::chrono::months(period);
}

series timeline::bucketed(std::span<const double> days, const bucket_rule& rule) const {
  if (interval == graph_interval::day) return {days.begin(), days.end()};
  series values;
  for (std::size_t taken = 0; taken < days.size();) {
    // Days are indexed back from today: on a Wednesday the current week reaches 2 days back and
    // takes values 0 to 2, and the week before takes 3 to 9.
    const auto reach = sys_days(today) - sys_days(first_day(static_cast<int>(values.size())));
    const std::size_t end = std::min(static_cast<std::size_t>(reach.count()) + 1, days.size());
    values.push_back(rule(days.subspan(taken, end - taken)));
    taken = end;
  }
  return values;
}

std::string timeline::range_text(int page) const {
  const int newest = page * periods_per_page;
  // An older page ends on the day before the next newer page begins.
  const date last = page == 0 ? today : add_days(first_day(newest - 1), -1);
  return concat({datekey(first_day(newest + periods_per_page - 1)), " - ", datekey(last)});
}

std::string timeline::label(int period) const {
  if (interval == graph_interval::week) return week_label(today, period);
  const date first = first_day(period);
  return std::string(interval == graph_interval::day
                         ? WeekDayTable[weekday(first).c_encoding()]
                         : MonthNameTable[static_cast<unsigned>(first.month()) - 1]);
}

graph_scale::graph_scale(std::span<const double> values)
    : lowest_(std::ranges::min(values)), highest_(std::ranges::max(values)) {
  // Equal values would make steps_up() divide by 0, so the baseline drops to 0: all 5 gives 0 to
  // 5, and all 0 gives 0 to 10.
  if (lowest_ != highest_) return;
  lowest_ = 0;
  if (highest_ == 0) highest_ = 10;
}

double graph_scale::steps_up(double value) const {
  return (value - lowest_) / (highest_ - lowest_) * steps;
}

std::string graph_scale::label(int gridline) const {
  return number_text(roundtotenth(roundtotenth(lowest_) + gridline * (highest_ - lowest_) / steps));
}

}  // namespace kovelta
