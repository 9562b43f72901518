/*
 * Replays a plan's marks in the order given to find where its present cycle stands, with routines
 * numbered from 1 and stored from index 0.
 */
#include "training/routinecycle.h"

#include <algorithm>

namespace kovelta {

routinecycle::routinecycle(int routines, std::span<const routine_mark> marks)
    : states_(routines, routine_state::pending) {
  for (const routine_mark& mark : marks) {
    // A mark outside the plan's routines is passed over, since it would index beyond the vector.
    if (mark.routine < 1 || mark.routine > routines) continue;
    states_[mark.routine - 1] = mark.skipped ? routine_state::skipped : routine_state::done;
    // Checked after each mark, so later marks count towards the next cycle. With 2 routines, the
    // marks 1, 2, 1 leave 1 done and 2 pending.
    if (std::ranges::count(states_, routine_state::pending) == 0) initialstate();
  }
}

routine_state routinecycle::state_of(int routine) const {
  return states_.at(routine - 1);
}

int routinecycle::opening_routine() const {
  return static_cast<int>(std::ranges::find(states_, routine_state::pending) - states_.begin()) + 1;
}

void routinecycle::initialstate() {
  std::ranges::fill(states_, routine_state::pending);
}

}  // namespace kovelta
