#pragma once

#include <vector>

#include "app/context.h"
#include "generator/generation.h"
#include "generator/routine_layout.h"

namespace kovelta {

/// A plan that has its header and waits for its routines. It needs no screen, and its copies all
/// stand for the same plan, whatever number that has by then.
class pending_plan {
 public:
  pending_plan(context& app, int plan, const plan_request& request);

  /// Saves the routines, unless the user has meanwhile deleted the plan or begun to fill it by
  /// hand. They are generated once, so that another try saves the same.
  void generateplanfunction() const;
  /// The same within a change of more files.
  void generateplanfunction(transaction& files) const;

 private:
  context& app_;
  plan_tracker::followed_plan plan_;
  std::vector<generated_routine> routines_;
  /// What stray files held under its number from the start, which is not the user's work.
  std::vector<routineline> leftovers_;
};

}  // namespace kovelta
