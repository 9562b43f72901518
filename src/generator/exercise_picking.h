#pragma once

#include <span>
#include <vector>

#include "app/plan_choices.h"
#include "generator/routine_layout.h"
#include "platform/random_source.h"

namespace kovelta {

/// Draws a muscle's share from the exercises of its group that suit the level and the location:
/// from each of its sub-groups in turn, the staple movements before the accessories, and none
/// twice. Gives fewer when they run out. Each is given as its place in `exercises`.
std::vector<std::size_t> pick_exercises(muscle_share share, const plan_choices& choices,
                                        std::span<const catalogueline> exercises,
                                        random_source& random);

}  // namespace kovelta
