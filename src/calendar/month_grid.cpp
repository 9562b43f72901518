/*
 * Lists the days of a month's page, filled out to whole weeks.
 */
#include "calendar/month_grid.h"

namespace kovelta {

std::vector<date> month_grid(std::chrono::year_month month) {
  const date first = month / 1;
  const auto since_monday = std::chrono::weekday(first) - std::chrono::Monday;
  const int leading = static_cast<int>(since_monday.count());
  // A month of 31 days that starts on a Saturday has 5 leading days; 5 + 31 = 36 exceeds 35, so it
  // takes six weeks.
  const int weeks = leading + daysinmonth(month) > 5 * days_per_week ? 6 : 5;
  const int cells = weeks * days_per_week;

  std::vector<date> days;
  days.reserve(cells);
  for (int cell = 0; cell < cells; ++cell) days.push_back(add_days(first, cell - leading));
  return days;
}

}  // namespace kovelta
