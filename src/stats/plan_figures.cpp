/*
 * Computes the figures of a plan as a whole: totals_of counts marks and averages durations, and
 * muscle_shares tallies sets by muscle. Its constructor does all the counting, so percent only
 * divides.
 */
#include "stats/plan_figures.h"

#include "common/graph_dates.h"
#include "common/numbers.h"

namespace kovelta {

plan_totals totals_of(const history& past) {
  plan_totals totals;
  for (const routine_mark mark : past.marks()) {
    if (mark.as_written) ++(mark.skipped ? totals.skipped : totals.completed);
  }

  std::chrono::duration<double> time{};
  int timed = 0;
  for (const trainingrecord& training : past.trainings()) {
    if (!training.duration) continue;
    time += *training.duration;
    ++timed;
  }
  // Also keeps the division from running with no timed training. Trainings of 40 and 50 minutes
  // and one without a duration average 45.
  if (time.count() > 0) totals.average_duration = time / timed;
  return totals;
}

muscle_shares::muscle_shares(const history& past, chart_period period, date today) {
  if (period == chart_period::all) {
    count(past.exercises());
    return;
  }
  const int days = period == chart_period::thirty ? 30 : 180;
  bool begun = false;  // All that was logged after a training of the period belongs to it too.
  for (const trainingrecord& training : past.trainings()) {
    begun = begun || dayindex(training.epoch, today) <= days;
    if (begun) count(training.exercises);
  }
}

double muscle_shares::percent(muscle trained) const {
  // The enumerators of muscle serve as indexes, so they must run from 0 without gaps. With 12 of
  // 48 sets the share is 25.
  return empty() ? 0 : roundtotenth(sets_[static_cast<std::size_t>(trained)] * 100 / total_);
}

void muscle_shares::count(std::span<const logged_exercise> exercises) {
  for (const logged_exercise& logged : exercises) {
    if (const auto trained = muscle_of(logged.exercise)) {
      const auto sets = static_cast<double>(logged.sets.size());
      sets_[static_cast<std::size_t>(*trained)] += sets;
      total_ += sets;
    }
  }
}

}  // namespace kovelta
