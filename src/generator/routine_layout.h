#pragma once

#include <vector>

#include "app/plan_choices.h"
#include "datafiles/exercise.h"
#include "datafiles/profile.h"

namespace kovelta {

/// Everything about the user that shapes a generated plan.
struct plan_request {
  plan_choices choices;
  gender sex = gender::male;
  double age = 0;
};

/// How many exercises of a routine work one muscle.
struct muscle_share {
  muscle trained = muscle::chest;
  int exercises = 0;

  friend constexpr bool operator==(muscle_share, muscle_share) = default;
};

/// One or two muscles.
using routine_outline = std::vector<muscle_share>;

/// Spreads the chosen muscles over up to four routines, pairing a large muscle with a small one
/// where it can. A muscle left over gets the last routine to itself, and one exercise more.
std::vector<routine_outline> lay_out_routines(const plan_request& request);

}  // namespace kovelta
