#pragma once

#include <chrono>
#include <optional>

#include "common/dates.h"
#include "datafiles/routine_key.h"
#include "datafiles/transaction.h"

namespace kovelta {

/// What is recorded of a training besides its exercises. Those are the lines of its routine that
/// are marked done, copied as they stand.
struct training_entry {
  routine_key routine;
  date day;
  moment epoch;
  std::optional<std::chrono::seconds> duration;  ///< Nothing for one that ran without a clock.
  double calories = 0;
};

void append_training(transaction& files, const training_entry& training);

/// Puts the training behind all earlier ones and ahead of all others. Each of those keeps the skips
/// and weights that follow it.
void insertpastrecord(transaction& files, const training_entry& training);

void append_skiprecord(transaction& files, routine_key routine);
void append_weightrecord(transaction& files, int plan, std::string_view weight);

}  // namespace kovelta
