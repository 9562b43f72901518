#pragma once

#include <string_view>
#include <vector>

#include "datafiles/exercise.h"
#include "datafiles/units.h"

namespace kovelta {

/// One of the two values of every set: &setpair::first or &setpair::second.
using set_column = double setpair::*;

/// How the values of a column are shown and edited.
struct measure {
  std::string_view row_unit;
  std::string_view editor_unit;
  double step = 1;
};

measure measure_of(exercise_type type, set_column column, unit_system units);

/// The exercise's sets once a value has been entered for one of them. It fills a column that holds
/// nothing but zeros. Distances are never filled in, and minutes always are.
std::vector<setpair> sets_after_entry(const routineline& exercise, std::size_t set,
                                      set_column column, double value);

}  // namespace kovelta
