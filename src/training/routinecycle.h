#pragma once

#include <span>
#include <vector>

#include "datafiles/history.h"

namespace kovelta {

enum class routine_state { pending, done, skipped };

/// The stretch of a plan's history in which each routine is trained or skipped once. When the last
/// of them is, the next cycle begins, so some routine is always pending.
class routinecycle {
 public:
  /// The cycle that these marks leave open in a plan of `routines`, which is at least 1.
  routinecycle(int routines, std::span<const routine_mark> marks);

  int routines() const { return static_cast<int>(states_.size()); }
  routine_state state_of(int routine) const;

  /// The lowest that is pending.
  int opening_routine() const;

 private:
  /// Begins a cycle: every routine is pending.
  void initialstate();

  std::vector<routine_state> states_;
};

}  // namespace kovelta
