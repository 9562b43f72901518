#pragma once

#include <span>
#include <string>

#include "common/dates.h"
#include "datafiles/history.h"
#include "datafiles/units.h"

namespace kovelta {

/// "March 2026".
std::string month_caption(std::chrono::year_month month);

/// The day of the month, without a leading zero.
std::string day_number(date day);

/// "March 5, 2026", and from two trainings on "March 5, 2026 (2 trainings)".
std::string day_caption(date day, std::size_t trainings = 0);

/// The span of an exercise's first values: "60-80kg", or "5km" when they are all the same.
std::string range_caption(const logged_exercise& logged, unit_system units);

/// What a routine holds of each muscle group: "2 chest, 1 cardio exercises".
std::string routinedescription(std::span<const routineline> exercises);

}  // namespace kovelta
