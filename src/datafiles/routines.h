#pragma once

#include "datafiles/exercise.h"
#include "datafiles/routine_key.h"
#include "datafiles/transaction.h"

// A routine's exercises are known by their index in what read_routine() gives.

namespace kovelta {

bool routine_exists(const documents& files, routine_key routine);

/// The highest number that has a routine file; 0 when none has.
int routine_count(const documents& files, int plan);

/// A missing file reads as a routine without exercises.
std::vector<routineline> read_routine(const documents& files, routine_key routine);

/// The exercise's line exactly as its file holds it; nothing when the routine has no such exercise.
std::optional<std::string> exercise_line(const documents& files, routine_key routine,
                                         std::size_t index);

/// Whether its file is missing or holds nothing at all.
bool routine_is_empty(const documents& files, routine_key routine);

/// The exercise with the sets of zeros that it starts with: three, or one for the type `time`.
routineline with_starting_sets(catalogueline exercise);

/// Creates or replaces the routine.
void write_routine(transaction& files, routine_key routine, std::span<const routineline> exercises);
/// The same with exercise lines that are written exactly as they are.
void write_routine_lines(transaction& files, routine_key routine,
                         std::span<const std::string> lines);

/// Every later routine moves one number down.
void delete_routine(transaction& files, routine_key routine);

void append_exercise(transaction& files, routine_key routine, const routineline& exercise);
void remove_exercise(transaction& files, routine_key routine, std::size_t index);
void remove_exercises_named(transaction& files, routine_key routine, std::string_view name);

void write_sets(transaction& files, routine_key routine, std::size_t index,
                std::span<const setpair> sets);
void append_empty_set(transaction& files, routine_key routine, std::size_t index);

}  // namespace kovelta
