/*
 * Checks the rules of training without a screen or a disk: which routine comes next, how exercises
 * are counted, how an entered number spreads over the sets, what is a record and how many calories
 * are burnt. Inputs are built in memory, by the two helpers or from sample lines. The cycle and
 * set entry tests run over tables that hold an input beside its result, so a new case there is one
 * more row.
 */
#include <gmock/gmock.h>

#include "support/sample_data.h"
#include "training/exercise_counts.h"
#include "training/finishing.h"
#include "training/routinecycle.h"
#include "training/set_values.h"

namespace kovelta {
namespace {

using testing::ElementsAre;

routineline with_values(exercise_type type, std::vector<setpair> sets) {
  return {{.name = "Lift", .type = type}, std::move(sets)};
}

routineline training_of(std::string group, std::string subgroup = "unknown") {
  return {{.group = std::move(group), .subgroup = std::move(subgroup)}, {}};
}

TEST(routine_cycle, begins_again_once_every_routine_is_marked) {
  struct example {
    std::vector<routine_mark> marks;
    std::string states;  ///< Pending, done or skipped.
    int opening;
  };
  // Marks apply in order, and within a cycle a later mark replaces an earlier one. Once no routine
  // is left pending the states start afresh, so marks 1, 2, 3, 2 give "pdp". Marks 0 and 5 lie
  // outside the three routines and count for nothing.
  const example examples[] = {
      {{}, "ppp", 1},
      {{{1}, {3, true}}, "dps", 2},
      {{{1}, {2, true}, {3}}, "ppp", 1},
      {{{1}, {2}, {3}, {2}}, "pdp", 1},
      {{{1}, {2}, {2, true}}, "dsp", 3},
      {{{0}, {5}, {1}}, "dpp", 2},
      {{{1}, {1}}, "p", 1},
  };
  for (const auto& [marks, states, opening] : examples) {
    const routinecycle cycle(static_cast<int>(states.size()), marks);
    std::string found;
    for (int routine = 1; routine <= cycle.routines(); ++routine) {
      // Picks the letter by the enumerator's value, so pending, done and skipped must stay 0, 1
      // and 2.
      found += "pds"[static_cast<int>(cycle.state_of(routine))];
    }
    EXPECT_EQ(found, states);
    EXPECT_EQ(cycle.opening_routine(), opening) << states;
  }
}

TEST(routine_counts, tell_the_arm_muscles_apart_only_while_six_lines_hold_them) {
  std::vector routine{training_of("arms", "Rear deltoid"),
                      training_of("arms", "shoulders"),
                      training_of("arms", "biceps"),
                      training_of("abs"),
                      training_of("Chest"),
                      training_of("legs"),
                      training_of("swimming")};
  // Swimming is counted as cardio, the group matches in either case, and the rear deltoid joins
  // the shoulders.
  EXPECT_THAT(exercise_counts(routine),
              ElementsAre("1 CARDIO EXERCISE", "1 CHEST EXERCISE", "1 LEGS EXERCISE",
                          "1 ABS EXERCISE", "1 BICEPS EXERCISE", "2 SHOULDERS EXERCISES"));

  // Back would need a seventh line, so one biceps and two shoulders exercises fold into 3 for the
  // arms.
  routine.push_back(training_of("back"));
  EXPECT_THAT(exercise_counts(routine),
              ElementsAre("1 CARDIO EXERCISE", "1 CHEST EXERCISE", "1 LEGS EXERCISE",
                          "1 BACK EXERCISE", "1 ABS EXERCISE", "3 ARMS EXERCISES"));
}

TEST(set_entry, fills_a_column_of_zeros_and_all_minutes_but_no_distances) {
  struct example {
    exercise_type type;
    std::vector<setpair> before;
    set_column column;
    std::vector<setpair> after;
  };
  // The 7 is entered in the second set. It fills a column of zeros, except the distances of a
  // timed exercise; minutes are replaced in both sets, even where they were 20 and 30.
  const example examples[] = {
      {exercise_type::reps_sets, {{0, 8}, {0, 6}}, &setpair::first, {{7, 8}, {7, 6}}},
      {exercise_type::reps_sets, {{5, 0}, {0, 0}}, &setpair::first, {{5, 0}, {7, 0}}},
      {exercise_type::reps_sets, {{5, 0}, {6, 0}}, &setpair::second, {{5, 7}, {6, 7}}},
      {exercise_type::reps_sets, {{0, 8}, {0, 0}}, &setpair::second, {{0, 8}, {0, 7}}},
      {exercise_type::time_sets, {{0, 10}, {0, 10}}, &setpair::first, {{7, 10}, {7, 10}}},
      {exercise_type::time, {{0, 0}, {0, 0}}, &setpair::first, {{0, 0}, {7, 0}}},
      {exercise_type::time, {{1, 20}, {2, 30}}, &setpair::second, {{1, 7}, {2, 7}}},
  };
  for (const auto& [type, before, column, after] : examples) {
    EXPECT_EQ(sets_after_entry(with_values(type, before), 1, column, 7), after);
  }
}

TEST(record_search, finds_what_beats_every_earlier_set_of_the_same_name) {
  const auto logged = [](std::string_view name, int id, std::string_view sets) {
    return sample::exercise(name, id, "reps/sets", "arms", "biceps", sets);
  };
  const history earlier(logged("Curl", 1, "20|99|25|1") + logged("Curl", 2, "22.5|10") +
                        logged("Squat", 3, "100|5"));
  // The value to beat is the highest weight under the same name, whatever its repetitions or place
  // in the history: 25 for Curl. Squat only equals its 100, and Push-up's 0 does not beat the 0
  // that stands for no history.
  const std::vector<donerecord> done{{"Running", 30, {5, 5}, exercise_type::time},
                                     {"Squat", 3, {80, 100}},
                                     {"Push-up", 3, {0, 0}},
                                     {"Curl", 3, {20, 25.5}}};
  EXPECT_THAT(findrecords(done, earlier.exercises()),
              ElementsAre(personal_record{"Running", 0, 5, exercise_type::time},
                          personal_record{"Curl", 25, 25.5}));
}

TEST(training_calories, count_sets_and_cardio_minutes_and_need_a_whole_profile) {
  const std::vector<donerecord> done{{"Squat", 8},
                                     {"Plank", 4, {}, exercise_type::time_sets},
                                     {"Running", 20, {}, exercise_type::time}};
  profilerecord profile{.sex = gender::male, .weight = {{80, "80"}}, .height = 180, .age = 30};
  EXPECT_EQ(calories_burnt(profile, done), 272);
  // One missing value gives 0 instead of an estimate.
  profile.age.reset();
  EXPECT_EQ(calories_burnt(profile, done), 0);
}

}  // namespace
}  // namespace kovelta
