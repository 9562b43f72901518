#pragma once

#include <vector>

#include "app/context.h"
#include "generator/generation.h"
#include "generator/routine_layout.h"

namespace kovelta {

/// A plan that has its header and waits for its routines, whatever number it has by then. They are
/// generated once, so that another try saves the same.
class pending_plan {
 public:
  pending_plan(context& app, int plan, const plan_request& request);

  /// Writes the routines, unless the user has meanwhile deleted the plan or begun to fill it by
  /// hand.
  void generateplanfunction(transaction& files) const;
  /// Removes its header alone, unless the plan is gone: whatever else its number holds stays.
  void take_back(transaction& files) const;

 private:
  plan_tracker::followed_plan plan_;
  std::vector<generated_routine> routines_;
  /// What stray files held under its number from the start, which is not the user's work.
  std::vector<routineline> leftovers_;
};

}  // namespace kovelta
