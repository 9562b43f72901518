#pragma once

#include "datafiles/exercise.h"
#include "datafiles/transaction.h"
#include "platform/resources.h"

namespace kovelta {

/// The shipped exercises of one group, in the order in which they are listed.
std::vector<catalogueline> read_catalogue(const resources& shipped, muscle_group group);

/// A shipped exercise, with its line exactly as the file holds it.
struct catalogue_entry {
  catalogueline exercise;
  std::string line;
};

/// The same exercises, each with its line.
std::vector<catalogue_entry> read_catalogue_entries(const resources& shipped, muscle_group group);

/// Every exercise that the user has ever made, the oldest first.
std::vector<catalogueline> read_custom_exercises(const documents& files);

/// One more than the id of the newest custom exercise; 1000 for the first.
std::int64_t next_custom_id(const documents& files);

void append_custom_exercise(transaction& files, const routineline& exercise);

}  // namespace kovelta
