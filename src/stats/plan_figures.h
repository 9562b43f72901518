#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "app/globals.h"
#include "datafiles/history.h"

// What the general pages tell of a plan's history as a whole.

namespace kovelta {

struct plan_totals {
  int completed = 0;
  int skipped = 0;
  /// Of the trainings that ran with the clock; nothing unless it is above 0.
  std::optional<std::chrono::duration<double>> average_duration;
};

plan_totals totals_of(const history& past);

/// How the sets of a period, today included, divide among the muscles. Cardio has no share.
class muscle_shares {
 public:
  muscle_shares(const history& past, chart_period period, date today);

  bool empty() const { return total_ == 0; }
  /// To a tenth.
  double percent(muscle trained) const;

 private:
  void count(std::span<const logged_exercise> exercises);

  std::array<double, muscles.size()> sets_{};
  double total_ = 0;
};

}  // namespace kovelta
