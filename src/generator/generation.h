#pragma once

#include <functional>
#include <vector>

#include "datafiles/catalogue.h"
#include "generator/routine_layout.h"
#include "platform/random_source.h"

namespace kovelta {

/// Gives the exercises of one group.
using catalogue_source = std::function<std::vector<catalogue_entry>(muscle_group)>;

/// The lines of a routine's file, without their line ends.
using generated_routine = std::vector<std::string>;

/// The whole generation, run once for each visit of the screen; pending_plan writes what it gives.
///
/// The routines of a new plan: the catalogue's lines exactly as shipped, each followed by its sets
/// at zero. For weight loss each begins with running. A routine for which the catalogue has nothing
/// is left out.
std::vector<generated_routine> generateplanfunction(const plan_request& request,
                                                    const catalogue_source& catalogue,
                                                    random_source& random);

}  // namespace kovelta
