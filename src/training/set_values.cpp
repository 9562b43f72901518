/*
 * Chooses the units and the editing step of a column, and works out which sets an entered value
 * goes into.
 */
#include "training/set_values.h"

#include <algorithm>

namespace kovelta {
namespace {

// For the time type the column alone decides. For the others it must be all zeros: entering 10
// turns 0, 0, 0 into 10, 10, 10, but for the third set of 8, 0, 0 it gives 8, 0, 10.
bool autofills(const routineline& exercise, set_column column) {
  if (exercise.type == exercise_type::time) return column == &setpair::second;
  return std::ranges::all_of(exercise.sets, [=](const setpair& set) { return set.*column == 0; });
}

}  // namespace

measure measure_of(exercise_type type, set_column column, unit_system units) {
  if (column == &setpair::second) {
    return type == exercise_type::time ? measure{"minutes", "min"} : measure{"reps", "reps"};
  }
  const std::string_view unit = first_value_unit(type, units);
  if (type == exercise_type::time_sets) return {"seconds", unit};
  if (type == exercise_type::time) return {unit, unit, 0.1};
  return {unit, unit, units == unit_system::metric ? 0.25 : 0.5};
}

std::vector<setpair> sets_after_entry(const routineline& exercise, std::size_t set,
                                      set_column column, double value) {
  std::vector<setpair> sets = exercise.sets;
  if (autofills(exercise, column)) {
    for (setpair& each : sets) each.*column = value;
  } else {
    // at throws for a set that does not exist, where plain indexing would write outside the
    // vector.
    sets.at(set).*column = value;
  }
  return sets;
}

}  // namespace kovelta
