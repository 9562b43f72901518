/*
 * Closes a training: it takes the done records, works out calories and personal records, and
 * writes the training to the plan's history. record_training does this for one that has just ended
 * and returns the figures for display; record_past_training only stores. Both work through the
 * caller's transaction.
 */
#include "training/finishing.h"

#include <algorithm>
#include <unordered_map>

#include "common/calories.h"
#include "datafiles/history_writing.h"
#include "datafiles/routines.h"

namespace kovelta {

std::vector<personal_record> findrecords(std::span<const donerecord> done,
                                         std::span<const logged_exercise> earlier) {
  // The keys are views of names held by the two spans, so the map must not outlive them.
  std::unordered_map<std::string_view, double> bests;
  for (const auto& [exercise, sets] : earlier) {
    double& best = bests[exercise.name];
    best = std::max(best, first_values(sets).largest);
  }

  std::vector<personal_record> records;
  for (const donerecord& exercise : done) {
    // A name without history is inserted with 0, so any value above 0 is its first record.
    // Equalling the old best is not enough.
    const double previous = bests[exercise.name];
    const double today = exercise.first_values.largest;
    if (today > previous) records.push_back({exercise.name, previous, today, exercise.type});
  }
  return records;
}

double calories_burnt(const profilerecord& profile, std::span<const donerecord> done) {
  // Has to come before the optionals are dereferenced below.
  if (!profile.weight || !profile.height || !profile.age) return 0;
  effort work;
  // For the type `time` the sets field holds minutes: 20 of those and exercises of 3 and 4 sets
  // give 20 cardio minutes and 7 sets.
  for (const donerecord& exercise : done) {
    (exercise.type == exercise_type::time ? work.cardio_minutes : work.sets) += exercise.sets;
  }
  return caloriesfunction({.male = profile.sex == gender::male,
                           .imperial = profile.units == unit_system::imperial,
                           .weight = profile.weight->value,
                           .height = *profile.height,
                           .age = *profile.age},
                          work);
}

training_result record_training(transaction& files, routine_key routine,
                                const training_time& time) {
  const auto done = read_done_records(files);
  const auto exercises = read_routine(files, routine);
  const auto is_done = [&](const routineline& exercise) {
    return find_done_record(done, exercise.name) != nullptr;
  };
  // The history must be read here, before append_training. Afterwards today's values would be
  // among the earlier ones and could no longer beat them.
  training_result result{
      .globallog = routine.plan,
      .globaalnesumma = static_cast<int>(std::ranges::count_if(exercises, is_done)),
      .harjutustearv = static_cast<int>(exercises.size()),
      .globaltrainingtime = time.duration,
      .calories = calories_burnt(read_profile(files), done),
      .recordtable = findrecords(done, read_history(files, routine.plan).exercises()),
  };
  append_training(files, {routine, time.day, time.end, time.duration, result.calories});
  save_first_plan(files, routine.plan);
  return result;
}

void record_past_training(transaction& files, routine_key routine, date day) {
  const double calories = calories_burnt(read_profile(files), read_done_records(files));
  // No duration is stored, as none is known; totals_of leaves such trainings out of its average.
  insertpastrecord(files, {routine, day, local_noon(day), std::nullopt, calories});
}

}  // namespace kovelta
