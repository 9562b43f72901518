/*
 * Picks one day's trainings out of a history, adds them up and finds the exercises that reached a
 * new best that day. Days are matched by their text key. The totals gather the distinct exercise
 * ids, which a caller can pass on to the search for records. That search makes one candidate per
 * id, raises its earlier best and its best of the day, then keeps those that improved.
 */
#include "calendar/trained_day.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace kovelta {
namespace {

using namespace std::chrono_literals;

using records_by_id = std::unordered_map<std::int64_t, personal_record>;

/// Raises one of the two bests of each record to the best set that `exercises` hold for it.
void raise_bests(records_by_id& records, double personal_record::*best,
                 std::span<const logged_exercise> exercises) {
  for (const auto& [exercise, sets] : exercises) {
    // Exercises that are no candidates are passed over, so the map gains no entries here.
    if (const auto found = records.find(exercise.id); found != records.end()) {
      double& so_far = found->second.*best;
      so_far = std::max(so_far, first_values(sets).largest);
    }
  }
}

// Each match overwrites the one before it, which leaves the name and type of the last entry. The
// whole history counts, including entries after the day in question.
void take_latest_names(records_by_id& records, const history& past) {
  for (const auto& [exercise, sets] : past.exercises()) {
    if (const auto found = records.find(exercise.id); found != records.end()) {
      found->second.name = exercise.name;
      found->second.type = exercise.type;
    }
  }
}

}  // namespace

std::vector<trainingrecord> trainings_on(const history& past, date day) {
  const std::string key = datekey(day);
  std::vector<trainingrecord> found;
  std::ranges::copy_if(past.trainings(), std::back_inserter(found),
                       [&](const trainingrecord& training) { return training.datekey == key; });
  return found;
}

day_totals readdaytotals(const history& past, date day) {
  day_totals totals;
  std::unordered_set<std::int64_t> seen;
  for (const trainingrecord& training : trainings_on(past, day)) {
    ++totals.trainings;
    totals.exercises += training.exercises.size();
    totals.calories += training.calories.value_or(0);
    // Stays empty until a timed training turns up: 20 minutes, an untimed one and 30 minutes give
    // 50 minutes.
    if (training.duration) totals.duration = totals.duration.value_or(0s) + *training.duration;
    if (training.weight) totals.weight = training.weight;
    for (const auto& [exercise, sets] : training.exercises) {
      // An exercise done in two trainings counts twice in `exercises`, but its id is listed once.
      if (seen.insert(exercise.id).second) totals.exercise_ids.push_back(exercise.id);
    }
  }
  return totals;
}

std::vector<personal_record> finddayrecords(const history& past, date day,
                                            std::span<const std::int64_t> ids) {
  const std::vector<trainingrecord> trainings = trainings_on(past, day);
  // The call to front() below needs at least one training.
  if (trainings.empty()) return {};

  records_by_id candidates;
  for (const std::int64_t id : ids) candidates.try_emplace(id);
  // Relies on the exercises of all trainings lying in one array that the trainings view. If the
  // day's first exercise is entry 7, this span holds entries 0 to 6; with copied exercises the two
  // pointers would not belong together.
  const std::span earlier(past.exercises().data(), trainings.front().exercises.data());
  raise_bests(candidates, &personal_record::previous_best, earlier);
  for (const trainingrecord& training : trainings) {
    raise_bests(candidates, &personal_record::new_best, training.exercises);
  }
  take_latest_names(candidates, past);

  std::vector<personal_record> records;
  for (const std::int64_t id : ids) {
    const personal_record& candidate = candidates.at(id);
    // Equalling the earlier best is no record: after 80, another 80 is left out and 82.5 is kept.
    if (candidate.previous_best < candidate.new_best) records.push_back(candidate);
  }
  return records;
}

}  // namespace kovelta
