/*
 * Turns a training history into one value per day, with today at index 0, and reduces runs of days
 * to one number. by_day sorts the trainings into days, and each series supplies the type kept per
 * day and the way a training is added to it.
 */
#include "stats/day_series.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "common/graph_dates.h"
#include "common/numbers.h"

namespace kovelta {
namespace {

/// A `Day` for each day of the series, into which `take` has put that day's trainings in turn.
template <class Day, class Taker>
std::vector<Day> by_day(const history& past, date today, Taker take) {
  std::vector<Day> days;
  for (const trainingrecord& training : past.trainings()) {
    // The index counts from 1, so today's trainings land in days[0].
    const auto index = static_cast<std::size_t>(dayindex(training.epoch, today));
    // The series grows only when an older day turns up, so the history needs no order here. Days
    // without a training keep an empty value: 0, an empty tally or no weight.
    if (index > days.size()) days.resize(index);
    take(days[index - 1], training);
  }
  return days;
}

struct tally {
  double sum = 0;
  int count = 0;

  void add(double value) {
    sum += value;
    ++count;
  }
  // A day without values gives 0 instead of dividing by zero.
  double mean() const { return count == 0 ? 0 : roundtotenth(sum / count); }
};

}  // namespace

series trainings_per_day(const history& past, date today) {
  return by_day<double>(past, today, [](double& count, const trainingrecord&) { ++count; });
}

series calories_per_day(const history& past, date today) {
  const auto days = by_day<tally>(past, today, [](tally& burnt, const trainingrecord& training) {
    if (training.calories) burnt.add(*training.calories);
  });
  series means(days.size());
  std::ranges::transform(days, means.begin(), &tally::mean);
  return means;
}

series readweightseries(const history& past, date today) {
  auto weighed = by_day<std::optional<double>>(
      past, today, [](std::optional<double>& weight, const trainingrecord& training) {
        // A later training of the same day replaces the weight, and one without a weight leaves it
        // alone.
        if (training.weight) weight = training.weight->value;
      });
  while (!weighed.empty() && !weighed.back()) weighed.pop_back();

  series weights(weighed.size());
  for (std::size_t day = weights.size(); day-- > 0;) {
    // Runs from the oldest day to today, carrying each weight forward. The oldest day left has a
    // weight, so day + 1 stays in range: none, 80, none, 78 becomes 80, 80, 78, 78.
    weights[day] = weighed[day] ? *weighed[day] : weights[day + 1];
  }
  return weights;
}

series readbestsets(const history& past, std::int64_t exercise_id, date today) {
  return by_day<double>(past, today, [exercise_id](double& best, const trainingrecord& training) {
    for (const auto& [exercise, sets] : training.exercises) {
      if (exercise.id == exercise_id) best = std::max(best, first_values(sets).largest);
    }
  });
}

double sum_of_days(std::span<const double> days) {
  return std::accumulate(days.begin(), days.end(), 0.0);
}

double best_of_days(std::span<const double> days) {
  // Needs at least one day, as newest_of_days does, whereas the sum of no days is 0.
  return std::ranges::max(days);
}

double newest_of_days(std::span<const double> days) {
  return days.front();
}

double mean_of_trained_days(std::span<const double> days) {
  tally trained;
  for (const double value : days) {
    // Days at 0 do not pull the mean down: 0, 300, 0, 100 gives 200, not 100.
    if (value > 0) trained.add(value);
  }
  return trained.mean();
}

}  // namespace kovelta
