/*
 * Sums up a routine as short lines of text. The groups other than the arms come first, then each
 * arm muscle; if that makes too many lines, the arm lines are replaced by one for the whole group.
 */
#include "training/exercise_counts.h"

#include <algorithm>

#include "common/text.h"

namespace kovelta {
namespace {

constexpr std::size_t max_lines = 6;

void add_line(std::vector<std::string>& lines, std::ptrdiff_t count, std::string_view word) {
  if (count == 0) return;
  lines.push_back(upper_case(
      concat({std::to_string(count), " ", word, count == 1 ? " exercise" : " exercises"})));
}

}  // namespace

std::vector<std::string> exercise_counts(std::span<const routineline> routine) {
  std::vector<std::string> lines;
  const auto add_group = [&](muscle_group counted) {
    const auto belongs = [=](const routineline& exercise) { return group_of(exercise) == counted; };
    add_line(lines, std::ranges::count_if(routine, belongs), group_word(counted));
  };

  using enum muscle_group;
  for (const muscle_group counted : {cardio, chest, legs, back, abs}) add_group(counted);

  // Marks where the arm lines begin, so that they can be cut off again. Four groups and three arm
  // muscles make 7 lines, which become 4 + 1 = 5; the worst case is 5 + 1 = 6, exactly the limit.
  const std::size_t group_lines = lines.size();
  for (const muscle counted : {muscle::biceps, muscle::triceps, muscle::shoulders}) {
    add_line(lines, std::ranges::count(routine, counted, muscle_of), muscle_title(counted));
  }
  if (lines.size() > max_lines) {
    lines.resize(group_lines);
    add_group(arms);
  }
  return lines;
}

}  // namespace kovelta
