#pragma once

#include <vector>

#include "common/dates.h"

namespace kovelta {

inline constexpr int days_per_week = 7;

/// The days on a month's page, from the Monday on or before its 1st: five weeks, or six when the
/// month reaches into the sixth.
std::vector<date> month_grid(std::chrono::year_month month);

}  // namespace kovelta
