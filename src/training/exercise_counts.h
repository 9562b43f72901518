#pragma once

#include <span>
#include <string>
#include <vector>

#include "datafiles/exercise.h"

namespace kovelta {

/// What a routine trains, in at most six lines such as "2 CHEST EXERCISES". The arm muscles get a
/// line each where there is room, and otherwise share one.
std::vector<std::string> exercise_counts(std::span<const routineline> routine);

}  // namespace kovelta
