#pragma once

#include <array>
#include <string_view>

#include "common/dates.h"

// How the graphs number and name days, weeks and months.

namespace kovelta {

/// From January.
inline constexpr std::array<std::string_view, 12> MonthNameTable{
    "Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

/// From Sunday.
inline constexpr std::array<std::string_view, 7> WeekDayTable{"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};

/// A day's place in a series: 1 is today and anything later, 2 is yesterday.
int dayindex(moment logged, date today);

/// 1 for the days before the year's first Monday, 2 for the week which that begins, and so on.
int week_number(date day);

}  // namespace kovelta
