/*
 * Goes round the five general pages: the info tiles, the muscle shares and the graphs of activity,
 * intensity and weight. Histories are written as text, and the graphs are checked through the
 * values beside their points and the coordinates drawn. The three graphs share one choice of day,
 * week or month, while each sums up a bucket in its own way. The pages form a ring, so next and
 * previous lead round its ends.
 */
#include "stats_test.h"
#include "widgets/graph_plot.h"

namespace kovelta {
namespace {

using testing::ElementsAre;

class general_stats : public stats_test {
 protected:
  static constexpr point older_arrow{50, 193};
  static constexpr point newer_arrow{290, 193};

  /// The heading row has one of each too.
  bool offers_older() { return all("suurnoolvasak.png").size() == 2; }
  // The heading's arrow is always counted, so a second match means that the graph offers its own.
  bool offers_newer() { return all("suurnoolparem.png").size() == 2; }
  bool is_selected(std::string_view button) { return fill_at(box_of(button).centre()) != no_fill; }
};

TEST_F(general_stats, info_counts_trainings_and_averages_those_that_were_timed) {
  // A skip written with a blank in its word turns the routine cycle but is no "skiptraining" line.
  open_stats(days_ago(3, "0:30:0") + "skiptraining|routine one\nskip training|routine two\n" +
             days_ago(2, "none") + sample::exercise("time", 1000, "time", "abs", "unknown", "1|1") +
             days_ago(1, "1:29:59"));
  EXPECT_THAT(phone().take_tracked(), testing::Contains("screen: General stats"));
  EXPECT_EQ(value_of("Generated"), "1 Jan. 2026");
  EXPECT_EQ(value_of("Last updated"), "2 Feb. 2026");
  EXPECT_EQ(value_of("Completed"), "3");
  EXPECT_EQ(value_of("Skipped"), "1");
  // The two timed trainings last 1800 and 5399 seconds, on average 3599.5, which rounds up to the
  // full hour. The untimed one is left out, and the exercise named "time" must not be taken for a
  // duration.
  EXPECT_EQ(value_of("Ave. duration"), "01:00:00");

  disk.files["plan1.txt"] = "Strength";
  open_stats(days_ago(2, "none"));
  EXPECT_EQ(value_of("Generated"), "-");
  EXPECT_EQ(value_of("Ave. duration"), "-");
}

TEST_F(general_stats, one_touch_moves_one_page_round_the_ring) {
  open_stats("");
  for (const char* page : {"gs_muscles", "gs_activity", "gs_intensity", "gs_weight"}) {
    drag({280, 120}, {284, 120});  // A wobbling tap on the arrow, against its direction.
    EXPECT_EQ(scene(), page);
    EXPECT_TRUE(shows("Unable to display graph!"));
  }
  // Away from the arrow a single pixel is enough for a swipe, and to the left it leads on, from
  // the last page round to the first.
  drag({200, 120}, {199, 120});
  EXPECT_EQ(scene(), "generalstats");
  tap("INFO");
  EXPECT_EQ(scene(), "generalstats");
  drag({100, 120}, {200, 120});
  EXPECT_EQ(scene(), "gs_weight");
  previous_page();
  EXPECT_EQ(scene(), "gs_intensity");

  // Coming back from the exercises opens the first general page and not the one that was left. The
  // back key then leaves the statistics at once instead of retracing the pages.
  tap("EXERCISE");
  tap("GENERAL");
  EXPECT_EQ(scene(), "generalstats");
  back();
  EXPECT_EQ(scene(), "plan");
}

TEST_F(general_stats, a_graph_pages_between_today_and_its_oldest_value_on_one_scale) {
  open_stats(days_ago(9) + "weight|80\n" + days_ago(2) + "weight|78\n");
  previous_page();
  EXPECT_TRUE(shows("Weight (kg)"));
  EXPECT_EQ(point_values(), "80 80 80 80 78 78 78");
  // The highest value, 80, lies at 230 and the lowest, 78, at 380. The seven days stand 50 apart
  // and end at the right edge.
  EXPECT_EQ(points().front(), (point{20, 230}));
  EXPECT_EQ(points().back(), (point{320, 380}));
  EXPECT_LE(box_of("Wed").right(), 320);
  EXPECT_LE(all("78").back().box.right(), 320);
  EXPECT_TRUE(offers_older() && !offers_newer());
  // There is nothing newer than today, so the drag changes nothing.
  drag({100, 300}, {200, 300});
  EXPECT_TRUE(shows("12.3.2026 - 18.3.2026"));

  drag({200, 300}, {100, 300});
  // Ten days leave three for the older page, set against the right edge. They keep the height that
  // 80 has on the newer page, because the scale comes from the whole series.
  EXPECT_THAT(points(), ElementsAre(point{220, 230}, point{270, 230}, point{320, 230}));
  EXPECT_TRUE(!offers_older() && offers_newer());
  drag({200, 300}, {100, 300});
  tap(older_arrow);
  // The swipe and the arrow just before find nothing older, and choosing the mode already in use
  // keeps the page where it is.
  tap("DAY");
  EXPECT_TRUE(shows("5.3.2026 - 11.3.2026"));
  tap(newer_arrow);
  EXPECT_TRUE(shows("12.3.2026 - 18.3.2026"));

  tap(older_arrow);
  tap("WEEK");
  // By weeks the whole history fits on one page, so the older page chosen before no longer
  // applies.
  EXPECT_EQ(point_values(), "80 78");
}

TEST_F(general_stats, each_scale_label_stands_beside_its_gridline_clear_of_the_first_point) {
  std::string history;
  int days = 6;
  for (const char* weight : {"238.5", "230.5", "236", "231", "240", "235", "242.5"}) {
    history += days_ago(days--) + "weight|" + weight + "\n";
  }
  open_stats(history);
  previous_page();
  // The weights run from 230.5 to 242.5 over a height of 150. 238.5 lies 8 / 12 of the way up, 100
  // above 380, and so exactly on a gridline, where its label and the point's disc could collide.
  ASSERT_EQ(points().front(), (point{20, 280}));
  const rect first_disc = [this] {
    for (const drawn_object& object : phone().objects()) {
      const auto* shape = std::get_if<shape_figure>(&object.look);
      if (shape && shape->kind == shape_kind::circle) return object.box;
    }
    return rect{};
  }();
  // The same number may also be written at a point, so the match is taken from the strip at the
  // left.
  const auto label_box = [this](std::string_view label) {
    for (const drawn_object& object : all(label)) {
      if (object.box.left < y_labels_width) return object.box;
    }
    return rect{};
  };
  // Gridlines are 2 apart from 230.5 upwards: 230.5 + 4 x 2 = 238.5, and the seventh, 244.5, lies
  // above the highest weight.
  for (const auto& [label, gridline] : {std::pair{"238.5", 4}, {"236.5", 3}, {"244.5", 7}}) {
    SCOPED_TRACE(label);
    const rect box = label_box(label);
    EXPECT_EQ(box.centre().y, y_of(gridline));
    EXPECT_TRUE(box.left > 0 && box.right() < first_disc.left);
  }
}

TEST_F(general_stats, the_graphs_share_their_mode_and_each_has_its_own_bucket_rule) {
  disk.files["myfile.txt"] = sample::imperial_profile;
  open_stats(days_ago(20, "none", 300) + "weight|150\n" + days_ago(6, "none", 100) +
             "weight|160\n" + days_ago(0, "none", 201) + "weight|155\n");
  next_page();
  next_page();
  EXPECT_TRUE(is_selected("DAY"));
  tap("MONTH");
  EXPECT_TRUE(is_selected("MONTH") && !is_selected("DAY"));
  // Twenty days ago is in February and the other trainings are in March, so the buckets are
  // calendar months. Activity adds the trainings up, intensity averages them, (100 + 201) / 2 =
  // 150.5, and weight takes the last one, 155 and not 160.
  EXPECT_EQ(point_values(), "1 2");
  next_page();
  EXPECT_EQ(point_values(), "300 150.5");
  next_page();
  EXPECT_EQ(point_values(), "150 155");
  EXPECT_TRUE(shows("Weight (lbs)") && is_selected("MONTH"));
}

TEST_F(general_stats, a_graph_of_seven_days_or_of_none_has_no_other_page) {
  // Six days ago and today make exactly seven days, the most that one page holds.
  open_stats(days_ago(6));
  previous_page();
  tap("WEEK");
  // The mode can be chosen even where there is no graph to draw, and the other graphs then follow
  // it.
  EXPECT_TRUE(shows("Unable to display graph!") && is_selected("WEEK"));
  EXPECT_FALSE(offers_older() || offers_newer());

  previous_page();
  tap("DAY");
  EXPECT_EQ(point_values(), "200 0 0 0 0 0 0");
  EXPECT_FALSE(offers_older() || offers_newer());
}

TEST_F(general_stats, muscles_keeps_its_period_for_the_next_visit) {
  open_stats(days_ago(200) + sample::plank("30|0") + days_ago(40) + sample::bench());
  next_page();
  // The plank has one set and the bench press two, so abs have a third. Within 30 days there is
  // nothing, and within 180 only the bench press.
  EXPECT_EQ(value_of("Abs"), "33.3%");
  EXPECT_TRUE(shows("Sets") && is_selected("ALL"));
  tap("30 DAYS");
  EXPECT_EQ(value_of("Chest"), "0%");
  EXPECT_TRUE(shows("Unable to display graph!") && !shows("Sets"));

  tap("180 DAYS");
  next_page();
  previous_page();
  EXPECT_EQ(value_of("Chest"), "100%");
  EXPECT_TRUE(is_selected("180 DAYS") && !is_selected("ALL"));
}

TEST_F(general_stats, every_page_draws_within_bounds_whatever_the_history_holds) {
  // Mixes negative, tiny and huge numbers with fields that are missing or cannot be read. The
  // first date is the epoch itself, decades back, so even by months there are more than enough
  // buckets for seven points.
  open_stats("date|x|0\ncalories|-5\nweight|1e-320\ntime|:\n" + sample::bench("-1|-1|9e13|9e13") +
             "date|y|253402300799\ncalories|9e13\nweight|0\ndate\nweight|heavy\n\xff|\n");
  next_page();
  for (int graph = 0; graph < 3; ++graph) {
    next_page();
    for (const char* mode : {"WEEK", "MONTH", "DAY"}) {
      tap(mode);
      // Stops the test here if points are missing, as the loop below would pass without checking
      // anything if there were none.
      ASSERT_EQ(points().size(), 7U) << scene();
      for (const point at : points()) EXPECT_TRUE(at.y >= 230 && at.y <= 380) << scene();
    }
  }
}

}  // namespace
}  // namespace kovelta
