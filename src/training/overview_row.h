#pragma once

#include "datafiles/done_records.h"
#include "datafiles/units.h"
#include "platform/group.h"

// The rows of the training overview. Each is drawn from y 0 of its slot, and gives what to tap.

namespace kovelta {

/// The exercise's picture and name.
node& add_pending_row(group& slot, const routineline& exercise);

/// Its picture ticked off, and what was done in two discs.
node& add_done_row(group& slot, const routineline& exercise, const donerecord& done,
                   unit_system units);

}  // namespace kovelta
