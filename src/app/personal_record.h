#pragma once

#include <string>

#include "datafiles/exercise.h"

namespace kovelta {

/// An exercise whose largest first value beat all its earlier ones.
struct personal_record {
  std::string name;
  double previous_best = 0;
  double new_best = 0;
  exercise_type type = exercise_type::reps_sets;

  friend bool operator==(const personal_record&, const personal_record&) = default;
};

}  // namespace kovelta
