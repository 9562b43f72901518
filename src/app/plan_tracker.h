#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace kovelta {

/// Lets work that is put off find its plan again: a plan's number changes when a lower one is
/// deleted.
class plan_tracker {
 public:
  /// A plan's present number; nothing once the plan is gone.
  using followed_plan = std::shared_ptr<const std::optional<int>>;

  followed_plan follow(int plan);

  /// The plan is gone, and every other keeps its number.
  void plan_discarded(int plan);
  /// The plan is gone, and every higher one has moved down.
  void plan_deleted(int plan);

 private:
  std::vector<std::shared_ptr<std::optional<int>>> followed_;
};

}  // namespace kovelta
