#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/history.h"

// What a history tells of its exercises, each of which is known by its id.

namespace kovelta {

/// For each of `muscles`, the exercises that train it, as and in the order they first appear.
using exercises_by_muscle = std::array<std::vector<catalogueline>, muscles.size()>;
exercises_by_muscle trained_exercises(const history& past);

/// The load that a set suggests could be lifted once.
double one_rep_max(setpair set);

struct exercise_figures {
  int performed = 0;
  bool timed = false;  ///< Whether its first values are seconds. If not, they count as loads.
  double best = 0;     ///< The largest first value ever.
  double current_one_rep_max = 0;
  /// In per cent since its first training: of the best time, or else of the current 1 RM. Nothing
  /// when it grew from 0.
  std::optional<double> improvement = 0;
  routineline first;
  routineline last;
  std::string last_datekey;  ///< Empty when the history does not tell.
};

exercise_figures figures_of(const history& past, std::int64_t exercise_id);

}  // namespace kovelta
