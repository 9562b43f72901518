#pragma once

#include <functional>
#include <vector>

#include "generator/routine_layout.h"
#include "platform/random_source.h"

namespace kovelta {

/// Gives the exercises of one group.
using catalogue_source = std::function<std::vector<catalogueline>(muscle_group)>;

using generated_routine = std::vector<routineline>;

/// The routines of a new plan, with all their sets at zero. For weight loss each begins with
/// running. A routine for which the catalogue has nothing is left out.
std::vector<generated_routine> generate_routines(const plan_request& request,
                                                 const catalogue_source& catalogue,
                                                 random_source& random);

}  // namespace kovelta
