/*
 * Turns dates, logged sets and routines into the short texts that the calendar shows. The
 * functions keep no state, and the longer captions are joined from the shorter ones and from the
 * shared name and number helpers.
 */
#include "calendar/captions.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"

namespace kovelta {
namespace {

std::string year_number(std::chrono::year year) {
  return std::to_string(static_cast<int>(year));
}

}  // namespace

std::string month_caption(std::chrono::year_month month) {
  return concat({monthname(month.month()), " ", year_number(month.year())});
}

std::string day_number(date day) {
  return std::to_string(static_cast<unsigned>(day.day()));
}

std::string day_caption(date day, std::size_t trainings) {
  const std::string count =
      trainings < 2 ? "" : concat({" (", std::to_string(trainings), " trainings)"});
  return concat(
      {monthname(day.month()), " ", day_number(day), ", ", year_number(day.year()), count});
}

std::string range_caption(const logged_exercise& logged, unit_system units) {
  const auto [smallest, largest] = first_values(logged.sets);
  // Equal ends leave the first part empty, so that a single value is not written as a range.
  const std::string from = smallest == largest ? "" : number_text(smallest) + "-";
  return concat({from, number_text(largest), first_value_unit(logged.exercise.type, units)});
}

std::string routinedescription(std::span<const routineline> exercises) {
  using enum muscle_group;
  std::vector<std::string> counts;
  // This list fixes the order of the groups in the text, whatever the order of the exercises. A
  // group without exercises is left out.
  for (const muscle_group group : {chest, arms, legs, back, abs, cardio}) {
    const auto count = std::ranges::count_if(
        exercises, [group](const routineline& exercise) { return group_of(exercise) == group; });
    if (count > 0) counts.push_back(concat({std::to_string(count), " ", group_word(group)}));
  }
  // The ending follows the number of exercises, not of groups, so two for the chest alone read "2
  // chest exercises".
  return join(counts, ", ") + (exercises.size() < 2 ? " exercise" : " exercises");
}

}  // namespace kovelta
