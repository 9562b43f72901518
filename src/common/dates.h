#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kovelta {

/// A day of the local calendar.
using date = std::chrono::year_month_day;

/// An instant, in epoch seconds.
using moment = std::chrono::sys_seconds;

/// The days that the data files can name: those of the years that have four digits.
inline constexpr date first_keyed_day = std::chrono::year(1000) / 1 / 1;
inline constexpr date last_keyed_day = std::chrono::year(9999) / 12 / 31;

/// The day on which a moment falls in the device's time zone.
date local_date(moment instant);

/// 12:00:00 of a day in the device's time zone.
moment local_noon(date day);

date add_days(date day, int count);

/// Calendar days from the day of `logged` to `today`: 1 is yesterday, 0 or less is today.
int daydifference(moment logged, date today);

/// The English name of a month; "December" for anything that is no month.
std::string_view monthname(std::chrono::month month);

int daysinmonth(std::chrono::year_month month);

/// A day as histories hold it: "5.3.2026".
std::string datekey(date day);

/// A day as plan headers hold it: "5 Sept. 2026".
std::string datestamp(date day);

}  // namespace kovelta
