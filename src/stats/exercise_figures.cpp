/*
 * Reduces a history to figures about single exercises. trained_exercises sorts the distinct
 * exercises by muscle for the list page, while figures_of gathers one exercise's count, best
 * value, first and last sets and growth for the info and graph pages. Loads are compared through
 * one_rep_max, which makes sets of different lengths comparable.
 */
#include "stats/exercise_figures.h"

#include <algorithm>
#include <unordered_set>

#include "common/numbers.h"

namespace kovelta {
namespace {

/// The share of the 1 RM, in per cent, that can be lifted once, twice and so on.
constexpr std::array<double, 21> onerepmaxpercent{100, 95, 90, 88, 86, 83, 80, 78, 76, 75, 72,
                                                  70,  69, 68, 66, 65, 64, 63, 62, 61, 60};

/// An exercise whose group and sub-group name different muscles trains both.
bool trains(const catalogueline& exercise, muscle trained) {
  // The arm group covers several entries of `muscles`, so there the exact muscle has to match;
  // elsewhere the group is enough.
  const muscle_group group = group_of(trained);
  return group == muscle_group::arms ? muscle_of(exercise) == trained : group_of(exercise) == group;
}

double best_one_rep_max(const routineline& exercise) {
  double best = 0;
  for (const setpair set : exercise.sets) best = std::max(best, one_rep_max(set));
  return best;
}

std::optional<double> growth_percent(double from, double to) {
  // Equality is tested first so that 0 to 0 counts as no growth instead of an undefined one. From
  // 40 to 50 gives 25, from 50 to 40 gives -20.
  if (from == to) return 0;
  if (from == 0) return std::nullopt;
  return (to - from) / from * 100;
}

}  // namespace

exercises_by_muscle trained_exercises(const history& past) {
  exercises_by_muscle found;
  std::unordered_set<std::int64_t> seen;
  for (const auto& [exercise, sets] : past.exercises()) {
    // Only the first entry of an id is used, though that one may land under more than one muscle.
    if (!seen.insert(exercise.id).second) continue;
    for (std::size_t index = 0; index < muscles.size(); ++index) {
      if (trains(exercise, muscles[index])) found[index].push_back(exercise);
    }
  }
  return found;
}

double one_rep_max(setpair set) {
  // Sets longer than the table use its last entry: 30 repetitions count as 21, so 60 per cent. A
  // set of 60 for 5 repetitions gives 60 * 100 / 86, about 69.8.
  const double repetitions = std::min<double>(round_half_up(set.second), onerepmaxpercent.size());
  // Keeps the index below from going under 0.
  if (repetitions < 1) return 0;
  return set.first * 100 / onerepmaxpercent[static_cast<std::size_t>(repetitions) - 1];
}

exercise_figures figures_of(const history& past, std::int64_t exercise_id) {
  exercise_figures figures;
  const auto is_wanted = [=](const logged_exercise& each) {
    return each.exercise.id == exercise_id;
  };
  const auto copy_of = [](const logged_exercise& logged) {
    return routineline{logged.exercise, {logged.sets.begin(), logged.sets.end()}};
  };

  const logged_exercise* last = nullptr;
  for (const logged_exercise& logged : past.exercises()) {
    if (!is_wanted(logged)) continue;
    if (++figures.performed == 1) figures.first = copy_of(logged);
    // Only the address is kept during the loop, so the sets of the last entry are copied once and
    // not at every match.
    last = &logged;
    figures.timed = figures.timed || logged.exercise.type == exercise_type::time_sets;
    figures.best = std::max(figures.best, first_values(logged.sets).largest);
  }
  if (last != nullptr) figures.last = copy_of(*last);
  for (const trainingrecord& training : past.trainings()) {
    if (std::ranges::any_of(training.exercises, is_wanted)) figures.last_datekey = training.datekey;
  }

  figures.current_one_rep_max = best_one_rep_max(figures.last);
  // Timed exercises compare the first entry with the best ever, so the result cannot be negative.
  // The others compare the first entry with the last and can show a loss.
  figures.improvement =
      figures.timed ? growth_percent(first_values(figures.first.sets).largest, figures.best)
                    : growth_percent(best_one_rep_max(figures.first), figures.current_one_rep_max);
  return figures;
}

}  // namespace kovelta
