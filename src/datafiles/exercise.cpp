/*
 * Translates between the exercise enumerations and the words used for them in files and titles,
 * and works out which muscle an exercise trains. The word tables are indexed by enumerator value,
 * so their order must follow the enumerations in the header. Unknown words lead to a default or to
 * no result, never to an error.
 */
#include "datafiles/exercise.h"

#include <algorithm>

#include "common/text.h"

namespace kovelta {

std::string_view type_word(exercise_type type) {
  static constexpr std::array<std::string_view, 3> words{"reps/sets", "time/sets", "time"};
  return words[static_cast<std::size_t>(type)];
}

exercise_type type_named(std::string_view word) {
  // The type reps_sets is not tried, as it is the result for any other word.
  for (const exercise_type type : {exercise_type::time_sets, exercise_type::time}) {
    if (word == type_word(type)) return type;
  }
  return exercise_type::reps_sets;
}

std::string_view group_word(muscle_group group) {
  static constexpr std::array<std::string_view, muscle_groups.size()> words{
      "chest", "arms", "legs", "abs", "back", "cardio"};
  return words[static_cast<std::size_t>(group)];
}

std::string group_title(muscle_group group) {
  const std::string_view word = group_word(group);
  return concat({upper_case(word.substr(0, 1)), word.substr(1)});
}

std::string_view muscle_title(muscle trained) {
  static constexpr std::array<std::string_view, muscles.size()> titles{
      "Chest", "Triceps", "Biceps", "Shoulders", "Legs", "Abs", "Back"};
  return titles[static_cast<std::size_t>(trained)];
}

muscle_group group_of(const catalogueline& exercise) {
  for (const muscle_group group : muscle_groups) {
    if (equal_ignoring_case(exercise.group, group_word(group))) return group;
  }
  return muscle_group::cardio;
}

muscle_group group_of(muscle trained) {
  using enum muscle_group;
  // One group for each muscle in the order of the enumeration; triceps, biceps and shoulders all
  // belong to arms.
  static constexpr std::array groups{chest, arms, arms, arms, legs, abs, back};
  return groups[static_cast<std::size_t>(trained)];
}

std::optional<muscle> muscle_of(const catalogueline& exercise) {
  static constexpr std::array<std::pair<std::string_view, muscle>, 6> arm_subgroups{{
      {"triceps", muscle::triceps},
      {"biceps", muscle::biceps},
      {"shoulders", muscle::shoulders},
      {"anterior deltoid", muscle::shoulders},
      {"mid deltoid", muscle::shoulders},
      {"rear deltoid", muscle::shoulders},
  }};
  // The sub-group is tried first and whatever the group: a chest exercise with the sub-group
  // "Triceps" counts for triceps.
  for (const auto& [word, trained] : arm_subgroups) {
    if (equal_ignoring_case(exercise.subgroup, word)) return trained;
  }
  const muscle_group group = group_of(exercise);
  // Arms is left out because it has three muscles: an arm exercise with an unlisted sub-group gets
  // none, and neither does cardio.
  for (const muscle trained : {muscle::chest, muscle::legs, muscle::abs, muscle::back}) {
    if (group_of(trained) == group) return trained;
  }
  return std::nullopt;
}

value_range first_values(std::span<const setpair> sets) {
  // minmax must not be called on an empty range, so no sets give the range 0 to 0.
  if (sets.empty()) return {};
  const auto [lightest, heaviest] = std::ranges::minmax(sets, {}, &setpair::first);
  return {lightest.first, heaviest.first};
}

}  // namespace kovelta
