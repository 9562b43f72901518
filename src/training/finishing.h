#pragma once

#include <span>
#include <vector>

#include "app/globals.h"
#include "datafiles/done_records.h"
#include "datafiles/history.h"
#include "datafiles/routine_key.h"

namespace kovelta {

/// The done exercises whose largest first value beats all that `earlier` holds under their name,
/// and 0, in the order in which they were done.
std::vector<personal_record> findrecords(std::span<const donerecord> done,
                                         std::span<const logged_exercise> earlier);

/// 0 for a profile that lacks one of its numbers.
double calories_burnt(const profilerecord& profile, std::span<const donerecord> done);

/// When a training ended, and how long it took.
struct training_time {
  date day;
  moment end;
  std::chrono::seconds duration;
};

/// Appends the running training to its plan's history, and makes that plan the first on the home
/// screen.
training_result record_training(transaction& files, routine_key routine, const training_time& time);

/// Puts the running training into its plan's history at noon of an earlier day.
void record_past_training(transaction& files, routine_key routine, date day);

}  // namespace kovelta
