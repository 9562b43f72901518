/*
 * Reads "All" off the size of the set instead of storing it separately.
 */
#include "generator/muscle_selection.h"

namespace kovelta {
namespace {

constexpr std::array every_group{muscle_group::abs, muscle_group::back, muscle_group::chest,
                                 muscle_group::legs, muscle_group::arms};

}  // namespace

void muscle_selection::toggle(muscle_group group) {
  // After clearing, the erase below finds nothing, so the group is inserted alone.
  if (is_all()) groups_.clear();
  if (groups_.erase(group) == 0) groups_.insert(group);
}

void muscle_selection::toggle_all() {
  is_all() ? groups_.clear() : groups_.insert(every_group.begin(), every_group.end());
}

bool muscle_selection::is_all() const {
  return groups_.size() == every_group.size();
}

}  // namespace kovelta
