/*
 * Walks through the exercise statistics: the list by muscle section, the info page and the graph
 * page. A history is built as text, opened through the list, and read back from the labelled tiles
 * or from the values written at the graph's points. The info and graph pages share the chosen
 * exercise, so a switch on one must show on the other.
 */
#include "stats_test.h"

namespace kovelta {
namespace {

using sample::bench;
using sample::plank;
using testing::ElementsAre;

class exercise_stats : public stats_test {
 protected:
  static std::string curl() {
    return sample::exercise("Curl", 201, "reps/sets", "arms", "biceps", "20|10");
  }

  // The history needs at least one bench press, or the list has no such row to tap.
  void open_bench(const std::string& history) {
    open_stats(history);
    tap("EXERCISE");
    tap("Chest");
    tap("Barbell bench press");
  }

  // The height of the drag matters: in the title a drag to the right means the next exercise, but
  // lower down, at 120, it means the previous page.
  void next_exercise() { drag({100, 35}, {200, 35}); }
  void previous_exercise() { drag({200, 35}, {100, 35}); }
};

TEST_F(exercise_stats, the_list_opens_by_section_and_scrolls_beneath_the_band) {
  open_stats(days_ago(2) + curl() + bench() + days_ago(1) + bench());
  phone().take_tracked();
  tap("EXERCISE");
  EXPECT_THAT(phone().take_tracked(), testing::Contains("screen: Execrises stats"));

  const double closed = box_of("Back").top;
  tap("Biceps");
  tap("Chest");
  // The history holds the bench press twice, yet the list has a single row for it.
  EXPECT_EQ(all("Barbell bench press").size(), 1U);
  EXPECT_NEAR(box_of("Back").top, closed + 140, 0.01);
  drag({160, 460}, {160, 80});
  // The drag is 380 long but the list moves only 230, from 140 below its closed position to 90
  // above it, where it stops.
  EXPECT_NEAR(box_of("Back").top, closed - 90, 0.01);

  tap(point{240, 20});  // Triceps lies beneath the band.
  EXPECT_EQ(all("ulesnool.png").size(), 2U);
  tap("Curl");
  EXPECT_TRUE(shows("CURL"));
  back();
  EXPECT_FALSE(shows("Curl"));
}

TEST_F(exercise_stats, info_tells_of_loads_and_of_times) {
  // The two exercises are mixed so that each page has to pick out its own sets. For the bench
  // press, 50|10 gives a 1 RM of 66.7 and 70|5 gives 81.4, more than the 80 of 60|10, and from
  // 66.7 to 81.4 is 22.1 %.
  open_bench(days_ago(20) + bench("50|10") + plank("30|0") + days_ago(13) + plank("45|0") +
             days_ago(12) + bench("60|10|70|5") + days_ago(1) + plank("40|0|40|0"));
  const auto tiles = [this](std::string_view best) {
    std::vector<std::string> values{value_of("Performed"), value_of(best)};
    for (const char* label :
         {"Current 1 RM", "Improved", "Last training", "Last date", "Muscle group"}) {
      values.push_back(value_of(label));
    }
    return values;
  };
  EXPECT_THAT(tiles("Max weight"),
              ElementsAre("2 times", "70 kg", "81 kg", "22.1 %", "2 sets / 60-70 kg", "6.3.2026",
                          "chest (mid chest)"));
  next_exercise();
  // Time improves from the first to the longest, 30 to 45 sec or 50 %; the 40 sec of the last
  // training would give 33 %.
  EXPECT_THAT(tiles("Max time"), ElementsAre("3 times", "45 sec", "Not applicable", "50 %",
                                             "2 sets / 40 sec", "17.3.2026", "abs (full abs)"));
}

TEST_F(exercise_stats, improvement_may_be_negative_or_beyond_calculating) {
  // A load without repetitions has an estimate of 0. From 0 to 0 counts as no change, but from 0
  // to a real estimate there is nothing to divide by.
  const struct {
    const char* first;
    const char* last;
    const char* improved;
  } cases[] = {
      {"80|1", "60|1", "-25 %"}, {"50|0", "60|0", "0 %"}, {"50|0", "60|5", "Can't be calculated!"}};
  for (const auto& [first, last, improved] : cases) {
    open_bench(days_ago(2) + bench(first) + days_ago(1) + bench(last));
    EXPECT_EQ(value_of("Improved"), improved);
  }
}

TEST_F(exercise_stats, the_title_steps_round_the_exercises_and_returns_the_page_to_its_top) {
  open_bench(days_ago(1) + plank() + curl() + bench());
  EXPECT_EQ(value_of("Performed"), "1 time");
  const double top = box_of("INFO").top;
  drag({160, 450}, {160, 160});
  // The page stops at its end after 110, although the drag is 290 long.
  EXPECT_NEAR(box_of("INFO").top, top - 110, 0.01);
  tap(point{35, 20});  // The heading's arrow lies beneath the band.
  EXPECT_EQ(scene(), "es_info");

  // The ring follows the sections of the list and not the history: bench press, curl, plank. Going
  // back from the first therefore wraps to the plank, where the order of the history would give
  // the curl.
  previous_exercise();
  EXPECT_TRUE(shows("PLANK"));
  EXPECT_EQ(box_of("INFO").top, top);
  next_exercise();
  next_exercise();
  EXPECT_TRUE(shows("CURL"));
}

TEST_F(exercise_stats, the_graph_switches_exercise_in_its_mode_and_hands_the_exercise_back) {
  disk.files["myfile.txt"] = sample::imperial_profile;
  open_bench(days_ago(70) + bench("100|5") + days_ago(2) + bench("135|5") + plank() + days_ago(0) +
             bench("120|5"));
  EXPECT_EQ(value_of("Max weight"), "135 lbs");
  previous_page();
  EXPECT_TRUE(shows("Load(lbs)"));
  tap("WEEK");
  // The week shows its best load, 135, and not the later 120. Seventy days reach back ten weeks,
  // so eleven points are split into seven here and four on the older page.
  EXPECT_EQ(point_values(), "0 0 0 0 0 0 135");
  drag({200, 300}, {100, 300});
  EXPECT_EQ(point_values(), "100 0 0 0");

  next_exercise();
  EXPECT_TRUE(shows("Seconds") && shows("This\nweek") && !shows("Load(lbs)"));
  EXPECT_EQ(point_values(), "0 0 0 0 0 0 45");
  drag({100, 120}, {200, 120});
  EXPECT_EQ(scene(), "es_info");
  EXPECT_TRUE(shows("PLANK"));

  next_page();
  // Switching reads the history again, so with the log gone the title and the graph must cope with
  // having no exercise at all.
  disk.files.erase("plan1log.txt");
  next_exercise();
  EXPECT_TRUE(shows("EXERCISE 1") && shows("Unable to display graph!"));
}

}  // namespace
}  // namespace kovelta
