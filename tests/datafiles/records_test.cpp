/*
 * Checks the functions that read and edit the app's line-based files: routines, plan headers, done
 * records, histories and the conversion of units. Most tests pass a map of files to after(), which
 * runs one edit as a single store change on a memory disk, and compare the resulting text byte for
 * byte. The history tests parse text directly and look at the records and marks it yields. Broken
 * lines are mixed into much of the input, since they must be skipped when reading and yet survive
 * an edit.
 */
#include <gmock/gmock.h>

#include "datafiles/done_records.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/history.h"
#include "datafiles/history_writing.h"
#include "datafiles/plans.h"
#include "datafiles/routines.h"
#include "datafiles/store.h"
#include "datafiles/unit_conversion.h"
#include "support/memory_disk.h"
#include "support/sample_data.h"

namespace kovelta {
namespace {

using namespace sample;

/// The files as an edit leaves them.
file_map after(file_map files, const std::function<void(transaction&)>& edit) {
  memory_disk disk;
  disk.files = std::move(files);
  // The change has finished and the temporary store is gone before the disk's files are returned.
  store(disk).change(edit);
  return disk.files;
}

// The line must end with a newline, as the sample lines do; that last character is cut off before
// parsing. An unreadable line makes value() throw.
routineline parsed(std::string_view line) {
  return parse_routineline(line.substr(0, line.size() - 1)).value();
}

TEST(routine_files, broken_lines_are_neither_counted_nor_lost) {
  // Five lines that cannot be read: an empty one, one with too few fields, a set whose second
  // number is a word, a weight without its partner, and one starting with a byte that is not valid
  // UTF-8.
  const std::string broken = "\ntoo|few\n" + bench("60|ten") + bench("60") + "\xff" + bench();
  const auto files = after({{"plan1day1.txt", broken + plank() + running()}}, [](auto& draft) {
    EXPECT_THAT(read_routine(draft, {1, 1}),
                testing::ElementsAre(parsed(plank()), parsed(running())));
    // Index 1 is the running line although it stands seventh in the file, because broken lines are
    // not counted. The sets are written before the removal, which would shift that index to 0. The
    // sum 0.1 + 0.2 is slightly more than 0.3 as a double, but has to be written as "0.3".
    write_sets(draft, {1, 1}, 1, std::array{setpair{0.1 + 0.2, 45}});
    remove_exercise(draft, {1, 1}, 0);
  });
  EXPECT_EQ(files.at("plan1day1.txt"), broken + running("0.3|45"));
}

TEST(plan_files, a_header_keeps_its_other_lines) {
  const auto named =
      after({{"plan1.txt", header("Old")}, {"plan2.txt", "Short\n1 Jan. 2026"}}, [](auto& draft) {
        storeplanname(draft, 1, "New");
        updateplandate(draft, 2, today);
      });
  EXPECT_EQ(named.at("plan1.txt"), "New\n1 Jan. 2026\n2 Feb. 2026\n");
  EXPECT_EQ(named.at("plan2.txt"), "Short\n1 Jan. 2026\n");
  // The date that changes is the header's third line; the name and the first date stay as they
  // were.
  EXPECT_EQ(after(named, [](auto& draft) { updateplandate(draft, 1, today); }).at("plan1.txt"),
            "New\n1 Jan. 2026\n18 March 2026");
}

TEST(plan_files, deleting_a_plan_moves_the_higher_ones_down_and_leaves_nothing_behind) {
  const file_map before{{"plan1.txt", "a"},      {"plan2.txt", "b"},     {"plan2day1.txt", "b1"},
                        {"plan2day2.txt", "b2"}, {"plan2log.txt", "bl"}, {"plan3.txt", "c"},
                        {"plan3day1.txt", "c1"}, {"plan5log.txt", "el"}};
  // All files of plan 2 go, including the second day and the log for which plan 3 has no
  // counterpart to overwrite them. The log of plan 5 becomes that of plan 4 even though no header
  // exists for either.
  EXPECT_EQ(after(before, [](auto& draft) { delete_plan(draft, 2); }),
            (file_map{{"plan1.txt", "a"},
                      {"plan2.txt", "c"},
                      {"plan2day1.txt", "c1"},
                      {"plan4log.txt", "el"}}));
}

TEST(done_records, done_again_moves_to_the_end_while_a_refresh_keeps_its_place) {
  const std::string routine = bench() + running() + "broken\n" + bench("70|5|62.5|8|65|8");
  const auto files = after({{"plan1day1.txt", routine}}, [](auto& draft) {
    // The broken line is not counted, so index 2 is the second bench press and index 3 names
    // nothing and adds nothing. Marking the bench press again moves its record behind that of
    // running.
    for (const std::size_t index : {0, 1, 2, 3}) mark_done(draft, {1, 1}, index);
    refresh_done_record(draft, parsed(running()), parsed(running("6|40")));
    refresh_done_record(draft, parsed(plank()), parsed(plank("1|0")));
    refresh_done_record(draft, parsed(bench("40|12")), parsed(bench("40|15")));  // A namesake.
  });
  // The bench press sets 70x5, 62.5x8 and 65x8 give 3 sets with 62.5 as the lightest and 70 as the
  // heaviest load. Running shows its refreshed values in its old place. Plank had no record and
  // gains none, and the namesake with 40x12 does not match the recorded bench press, so it changes
  // nothing.
  EXPECT_EQ(files.at("doneexercises.txt"),
            "Running|40|6|6|time\nBarbell bench press|3|62.5|70|reps/sets\n");
}

TEST(histories, give_each_line_to_the_date_above_it_and_pass_over_broken_ones) {
  // An exercise that is itself called "weight": its line begins like a body weight, and must still
  // be read as an exercise.
  const std::string named_weight = exercise("weight", 1000, "reps/sets", "legs", "unknown", "9|9");
  const history past("skip training| routine  two\r\n" + training(today, "routine three", "1:2:5") +
                     named_weight +
                     "weight|80\nweight|081\nweight|heavy\ndate|1.1.1|-30610310401\n" +
                     training(today, "routine nine", "none") + bench("1|2|3|many") + bench() +
                     "\xff" + plank() + bench("70|5") + "calories\n");

  // The unreadable date line opens no third training.
  ASSERT_EQ(past.trainings().size(), 2U);
  const trainingrecord& first = past.trainings()[0];
  EXPECT_EQ(first.duration, 1h + 2min + 5s);
  // Of several weights under one date the last readable one holds, in its written form with the
  // leading zero; "heavy" is passed over.
  EXPECT_EQ(first.weight.value().text, "081");
  ASSERT_EQ(first.exercises.size(), 1U);
  EXPECT_EQ(first.exercises[0].exercise.name, "weight");

  const trainingrecord& second = past.trainings()[1];
  EXPECT_EQ(second.duration, std::nullopt);
  // The bare "calories" line at the end has no value and leaves the earlier number in force.
  EXPECT_EQ(second.calories, 200);
  ASSERT_EQ(second.exercises.size(), 2U);
  EXPECT_THAT(second.exercises[0].sets, testing::ElementsAre(setpair{60, 10}, setpair{65, 8}));
  EXPECT_THAT(second.exercises[1].sets, testing::ElementsAre(setpair{70, 5}));

  using testing::FieldsAre;
  // The first field is the routine's number: "two" gives 2 and "three" gives 3, while "nine" gives
  // 0. The skipped training is marked in the second field, the completed ones in the third.
  EXPECT_THAT(past.marks(),
              testing::ElementsAre(FieldsAre(2, true, false), FieldsAre(3, false, true),
                                   FieldsAre(0, false, true)));
}

TEST(histories, date_noon_of_the_first_and_the_last_keyed_day_in_any_time_zone) {
  // POSIX zone strings give the offset with its sign reversed, so "<+14>-14" is 14 hours ahead of
  // UTC and "<-12>12" is 12 hours behind. The setting outlasts the test, so time_zone has to come
  // last.
  for (const char* zone : {"<+14>-14", "<-12>12", time_zone}) {
    setenv("TZ", zone, 1);
    tzset();
    const history past(training(first_keyed_day) + training(last_keyed_day));
    std::vector<std::string> keys;
    for (const trainingrecord& kept : past.trainings()) keys.push_back(kept.datekey);
    EXPECT_THAT(keys, testing::ElementsAre("1.1.1000", "31.12.9999")) << zone;
  }
}

TEST(histories, take_a_past_training_in_date_order_with_every_block_whole) {
  const std::string head = "skiptraining|routine one\n";
  // A block with two traps: an exercise called "date", which must not start a new block, and a
  // skipped training at its end, which must stay attached when something is inserted after it.
  const std::string tenth = training(2026y / 3 / 10) +
                            exercise("date", 1000, "time", "cardio", "unknown", "1|1") +
                            "weight|80\nskiptraining|routine two\n";
  const std::string twelfth = training(2026y / 3 / 12) + bench();
  const auto added = [](int day) { return training(2026y / 3 / day, "routine two", "none", 9); };
  // The 9th goes in front of the 10th but behind the leading line that has no date. A second
  // training on the 12th goes before the one already there, and the 13th goes to the end.
  const std::pair<int, std::string> cases[] = {
      {9, head + added(9) + tenth + twelfth},
      {12, head + tenth + added(12) + twelfth},
      {13, head + tenth + twelfth + added(13)},
  };
  for (const auto& [day, expected] : cases) {
    const date chosen = 2026y / 3 / day;
    const auto files = after({{"plan1log.txt", head + tenth + twelfth}}, [&](auto& draft) {
      insertpastrecord(draft, {{1, 2}, chosen, local_noon(chosen), std::nullopt, 9});
    });
    EXPECT_EQ(files.at("plan1log.txt"), expected);
  }
}

TEST(unit_conversion, rounds_loads_distances_and_weights_and_touches_nothing_else) {
  const auto named_weight = [](std::string_view type, std::string_view sets) {
    return exercise("weight", 1000, type, "legs", "unknown", sets);
  };
  const std::string untouched = training(today) + plank() + "\nweight|heavy\n";
  // In pounds, 82.5 kg is 181.9 and becomes 182, and 62.5 becomes 138. In miles, 5 km is 3.1 and
  // becomes 3, and 0.5 becomes 0. Repetitions and minutes keep their value, though "010" is
  // rewritten as "10". The added exercises are not converted.
  const file_map metric{
      {"plan5log.txt", untouched + "weight|82.5\n" + named_weight("Reps/Sets", "10|010")},
      {"plan1day7.txt", bench("62.5|10|many|8") + running("5|30|0.5|3")},
      {"plan2day1.txt", ""},
      {"addedexercises.txt", bench()}};
  const file_map imperial{
      {"plan5log.txt", untouched + "weight|182\n" + named_weight("reps/sets", "22|10")},
      {"plan1day7.txt", bench("138|10|many|8") + running("3|30|0|3")},
      {"plan2day1.txt", ""},
      {"addedexercises.txt", bench()}};
  EXPECT_EQ(after(metric, [](auto& draft) { convertunitsfunction(draft, unit_system::imperial); }),
            imperial);
  // Rounding makes the way back inexact: 138 lb returns as 63 kg instead of 62.5, and the distance
  // that was rounded to 0 stays 0.
  EXPECT_EQ(after(imperial, [](auto& draft) { convertunitsfunction(draft, unit_system::metric); })
                .at("plan1day7.txt"),
            bench("63|10|many|8") + running("5|30|0|3"));
}

TEST(unit_conversion, rebuilds_every_line_from_its_fields_as_they_stand) {
  const auto to_imperial = [](const std::string& name, std::string_view line) {
    return after({{name, std::string(line) + "\n"}},
                 [](auto& draft) { convertunitsfunction(draft, unit_system::imperial); })
        .at(name);
  };
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"weight|80|Kg|x", "weight|176|kg|x"},  // A third field and more are kept.
      {"time||0:41:7|", "time|0:41:7"},       // Empty fields are dropped.
      {"||", ""},
      {" weight|80", " weight|80"},   // Its first word is another than "weight".
      {"weight|80\r", "weight|176"},  // A number with white space at its ends reads as one.
      {"weight| 80", "weight|176"},
      {"weight|8 0", "weight|8 0"},
      {"A||b|C", "A|b|c"},  // Field 3 of any line in lower case, sets or not.
      {"\xff|80|Kg", "\xff|80|Kg"},
  };
  for (const auto& [line, converted] : lines) {
    EXPECT_EQ(to_imperial("plan1log.txt", line), std::string(converted) + "\n") << line;
  }
  const std::string press = "Press|7|reps/sets|Up.|chest|mid|gym1|beg|x|x|x|x|";
  // The sets start after the twelfth field, so only the 40 is a load: 88.2 lb is rounded to 88.
  // The carriage return goes with the rewritten number.
  EXPECT_EQ(to_imperial("plan1day1.txt", press + "40|10\r"), press + "88|10\n");
  // In a routine, a custom exercise named "weight" keeps its identifier.
  EXPECT_EQ(to_imperial("plan1day1.txt", "weight|1000|Reps/Sets|Up.|legs|quads|gym1|beg|a|x|x|x"),
            "weight|1000|reps/sets|Up.|legs|quads|gym1|beg|a|x|x|x\n");
}

}  // namespace
}  // namespace kovelta
