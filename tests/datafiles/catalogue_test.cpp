/*
 * Checks the exercise lists that ship with the app against the rules that the rest of the code
 * leans on. One test parses each line and compares it with its own rewritten text, one looks for
 * repeated names and identifiers across the groups, and one counts what is left for a muscle once
 * the location and level have been filtered. They share subgroups_in(), which holds the sub-group
 * names a group may use.
 */
#include "datafiles/catalogue.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "datafiles/exercise_lines.h"
#include "support/plain_host.h"

namespace kovelta {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::Field;
using testing::MatchesRegex;

std::vector<catalogueline> shipped(muscle_group group) {
  return read_catalogue(source_assets(), group);
}

// Arms cover three muscles, so their list mixes sub-groups of different muscles. Cardio has none
// and gives an empty list, which is why expect_layout() leaves its sub-group unchecked.
std::vector<std::string> subgroups_in(muscle_group group) {
  switch (group) {
    case muscle_group::chest: return {"upper chest", "mid chest", "lower chest"};
    case muscle_group::arms:
      return {"biceps", "triceps", "anterior deltoid", "mid deltoid", "rear deltoid"};
    case muscle_group::legs: return {"thighs", "glutes", "calves"};
    case muscle_group::abs: return {"upper abs", "full abs", "lower abs", "obliques"};
    case muscle_group::back: return {"upper back", "mid back", "lower back"};
    case muscle_group::cardio: break;
  }
  return {};
}

void expect_layout(std::string_view line, muscle_group group) {
  SCOPED_TRACE(line);
  const auto exercise = parse_catalogueline(line);
  // FAIL() returns from this helper alone: the dereferences below are never reached without a
  // value, and the caller goes on to its next line.
  if (!exercise) FAIL() << "cannot be read";
  // This also finds an empty or surplus field, an unknown type and white space in a picture's name.
  EXPECT_EQ(line_text({*exercise}), line);

  EXPECT_EQ(exercise->group, group_word(group));
  EXPECT_EQ(exercise->type == exercise_type::time, group == muscle_group::cardio);
  if (group != muscle_group::cardio) {
    EXPECT_THAT(exercise->subgroup, AnyOfArray(subgroups_in(group)));
  }
  // At least one place has to be real, so "none/none" matches no alternative.
  EXPECT_THAT(exercise->locations, MatchesRegex("gym[12]/home[12]|gym[12]/none|none/home[12]"));
  EXPECT_THAT(exercise->level, AnyOf("easy", "beg", "med", "pro"));
  EXPECT_THAT(join(exercise->pictures, " "), MatchesRegex("([a-z0-9-]+\\.svg ?){2,4} *"));
}

TEST(shipped_catalogue, every_line_follows_the_layout) {
  for (const muscle_group group : muscle_groups) {
    // A missing file becomes empty text, which fails the check for a final newline instead of
    // throwing.
    const std::string text = source_assets().read(concat({group_word(group), ".txt"})).value_or("");
    EXPECT_TRUE(text.ends_with('\n')) << group_word(group);
    for (const std::string_view line : lines_of(text)) expect_layout(line, group);
  }
}

TEST(shipped_catalogue, holds_many_distinct_exercises_and_running) {
  std::set<std::string> names;
  std::set<std::int64_t> ids;
  for (const muscle_group group : muscle_groups) {
    for (const catalogueline& exercise : shipped(group)) {
      // Compared in lower case, so "Running" and "running" would count as the same name.
      EXPECT_TRUE(names.insert(lower_case(exercise.name)).second) << exercise.name;
      EXPECT_TRUE(ids.insert(exercise.id).second) << exercise.name;
      EXPECT_TRUE(exercise.id > 0 && exercise.id < 1000) << exercise.name;
    }
  }
  EXPECT_GE(names.size(), 140);
  EXPECT_GE(shipped(muscle_group::cardio).size(), 8);
  EXPECT_THAT(shipped(muscle_group::cardio), Contains(Field(&catalogueline::name, "Running")));
}

void expect_enough(std::string_view location, const std::set<std::string>& tags) {
  SCOPED_TRACE(concat({location, " ", testing::PrintToString(tags)}));
  for (const muscle trained : muscles) {
    int of_muscle = 0;
    std::map<std::string, int> of_subgroup;
    for (const catalogueline& exercise : shipped(group_of(trained))) {
      if (exercise.locations.find(location) == std::string::npos) continue;
      if (!tags.contains(exercise.level)) continue;
      if (muscle_of(exercise) == trained) ++of_muscle;
      // Counts the whole group, not just the trained muscle: with biceps trained, a triceps
      // exercise still counts for its sub-group. A sub-group without exercises reads as 0 below
      // and fails there.
      ++of_subgroup[exercise.subgroup];
    }
    EXPECT_GE(of_muscle, 5) << muscle_title(trained);
    for (const std::string& subgroup : subgroups_in(group_of(trained))) {
      EXPECT_GE(of_subgroup[subgroup], 1) << subgroup;
    }
  }
}

TEST(shipped_catalogue, is_never_short_for_any_level_and_location) {
  for (const std::string_view location : {"gym", "home"}) {
    expect_enough(location, {"easy", "beg"});
    expect_enough(location, {"beg", "med"});
    expect_enough(location, {"beg", "med", "pro"});
  }
}

}  // namespace
}  // namespace kovelta
