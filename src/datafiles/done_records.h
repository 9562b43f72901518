#pragma once

#include "datafiles/exercise.h"
#include "datafiles/routine_key.h"
#include "datafiles/transaction.h"

namespace kovelta {

/// An exercise marked done in the running training. There is at most one of each name.
struct donerecord {
  std::string name;
  double sets = 0;  ///< How many; for the type `time`, the minutes of the last.
  value_range first_values;
  exercise_type type = exercise_type::reps_sets;

  friend bool operator==(const donerecord&, const donerecord&) = default;
};

/// In the order in which they were done.
std::vector<donerecord> read_done_records(const documents& files);

/// The last record of that name, or null.
const donerecord* find_done_record(std::span<const donerecord> records, std::string_view name);

void clear_done_records(transaction& files);

/// The record of the exercise `index` of the routine, made from its line as the file now holds it,
/// replaces any earlier one of its name and comes last. The record repeats the type as the line
/// writes it. Nothing changes when the routine has no such exercise.
void mark_done(transaction& files, routine_key routine, std::size_t index);

/// If the exercise is done, its record is made anew from its changed sets and keeps its place and
/// its type as written. A record that another exercise of the same name has made stays as it is.
void refresh_done_record(transaction& files, const routineline& before, const routineline& changed);

/// The exercise of that name is no longer done.
void removedonefunction(transaction& files, std::string_view name);

}  // namespace kovelta
