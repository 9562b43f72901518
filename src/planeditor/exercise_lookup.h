#pragma once

#include <optional>
#include <span>

#include "app/context.h"
#include "datafiles/exercise.h"

// How the editors hand an exercise to its detail: as a list and a place in it.

namespace kovelta {

/// Whether the routine holds an exercise of that name.
bool checkinroutine(std::span<const routineline> routine, std::string_view name);

/// Points the detail at the original of a row of the routine being edited: the last exercise with
/// its id in the list that it came from or, failing that, the row itself.
void hand_over_row(context& app, const catalogueline& row, std::size_t index);

/// The exercise that the detail has been pointed at.
std::optional<catalogueline> handed_over_exercise(const context& app);

}  // namespace kovelta
