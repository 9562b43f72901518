/*
 * Numbers days back from today and weeks within their year.
 */
#include "common/graph_dates.h"

#include <algorithm>

namespace kovelta {

int dayindex(moment logged, date today) {
  return std::max(daydifference(logged, today), 0) + 1;
}

int week_number(date day) {
  using namespace std::chrono;
  const sys_days first_monday(day.year() / January / Monday[1]);
  // Flooring puts the days before the first Monday in week -1, which becomes 1; truncating would
  // give them 2.
  return static_cast<int>(floor<weeks>(sys_days(day) - first_monday).count()) + 2;
}

}  // namespace kovelta
