#pragma once

#include <functional>
#include <vector>

#include "app/context.h"
#include "common/pinned.h"
#include "generator/generation.h"
#include "generator/routine_layout.h"

namespace kovelta {

/// A plan that has its header and waits for its routines, whatever number it has by then. They are
/// generated once, so that another try saves the same.
class pending_plan : pinned {
 public:
  pending_plan(context& app, int plan, const plan_request& request);

  /// Saves the routines, with what `first` writes, in one change, unless the user has meanwhile
  /// deleted the plan or begun to fill it by hand. Where that fails, the header is taken back too,
  /// as far as the disk lets it, and the failure is thrown on.
  void save(store& files, const std::function<void(transaction&)>& first = {});
  /// Takes back a header that a failed save has left without its routines.
  void take_back(store& files);
  /// Whether a failed save has left the header without its routines.
  bool header_alone() const { return header_alone_; }

 private:
  void write_routines(transaction& files) const;

  plan_tracker::followed_plan plan_;
  std::vector<generated_routine> routines_;
  /// What stray files held under its number from the start, which is not the user's work.
  std::vector<routineline> leftovers_;
  bool header_alone_ = false;
};

}  // namespace kovelta
