#pragma once

#include <cstdint>
#include <span>

#include "datafiles/history.h"
#include "widgets/graph_layout.h"

// What the graphs show: a value for each day from today back to the oldest training, wherever in
// the history that stands. A training dated after today counts as today's.

namespace kovelta {

series trainings_per_day(const history& past, date today);

/// The mean over each day's trainings; 0 without any.
series calories_per_day(const history& past, date today);

/// The body weight as it stood at the end of each day. It reaches back only to the oldest weight.
series readweightseries(const history& past, date today);

/// The largest first value among an exercise's sets of each day; 0 without any.
series readbestsets(const history& past, std::int64_t exercise_id, date today);

// The bucket rules.

double sum_of_days(std::span<const double> days);
double best_of_days(std::span<const double> days);
double newest_of_days(std::span<const double> days);
/// To a tenth, and only of the days above 0.
double mean_of_trained_days(std::span<const double> days);

}  // namespace kovelta
