#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/personal_record.h"
#include "datafiles/history.h"

namespace kovelta {

/// In the history's order. Their exercises are views into `past`.
std::vector<trainingrecord> trainings_on(const history& past, date day);

/// What all the trainings of one day add up to.
struct day_totals {
  std::size_t trainings = 0;
  std::size_t exercises = 0;
  double calories = 0;
  std::optional<std::chrono::seconds> duration;  ///< Nothing when none of them was timed.
  std::optional<written_number> weight;          ///< The last body weight saved with them.
  std::vector<std::int64_t> exercise_ids;        ///< Each once, in the order first done.
};

day_totals readdaytotals(const history& past, date day);

/// Those of the exercises `ids` whose best set on `day` beat all before it, in the order given.
/// Each goes by the name and the type that it was last logged with.
std::vector<personal_record> finddayrecords(const history& past, date day,
                                            std::span<const std::int64_t> ids);

}  // namespace kovelta
