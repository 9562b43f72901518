/*
 * Draws a page of the plot and checks the geometry of what comes out: labels level with their
 * gridlines, values on the display and apart from each other. The fixture turns the drawn figures
 * into lists by kind, and the tests compare those with the scale and with fixed limits. The last
 * test calls the spreading of boxes directly, where exact positions can be worked out by hand.
 */
#include "widgets/graph_plot.h"

#include "support/display_test.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

struct drawn_text {
  text_figure look;
  rect box;
};

/// What a page of the plot shows, sorted by what it is.
struct drawn_page {
  std::vector<drawn_text> y_labels;  ///< From the baseline up.
  std::vector<drawn_text> values;    ///< From left to right.
  std::vector<rect> chips;
  std::vector<rect> discs;  ///< From left to right.
};

class graph_plot : public display_test {
 protected:
  // The lists keep the order of drawing and nothing is sorted by place here, yet the tests take
  // y_labels[n] for gridline n and values[i] for chips[i]. A change in the order of drawing
  // therefore shows up as a failure in them.
  drawn_page draw(const series& values) {
    root.clear();
    add_plot_page(root, {graph_interval::day, 2026y / 3 / 18}, values, 0);
    drawn_page page;
    root.draw(
        [&page](const figure& look, const rect& box, double) {
          if (const auto* text = std::get_if<text_figure>(&look)) {
            const bool in_label_column =
                box.left < y_labels_width && box.centre().y <= plot_area.bottom();
            // The face is asked before the place, so a value that starts in the label column still
            // counts as a value. Other texts outside that column are left out.
            if (text->type.face == typeface::system)
              page.values.push_back({*text, box});
            else if (in_label_column)
              page.y_labels.push_back({*text, box});
          } else if (std::get<shape_figure>(look).kind == shape_kind::rect) {
            page.chips.push_back(box);
          } else if (std::get<shape_figure>(look).kind == shape_kind::circle) {
            page.discs.push_back(box);
          }
        },
        {});
    return page;
  }
};

TEST_F(graph_plot,
       each_y_label_stands_level_with_its_gridline_in_a_legible_type_clear_of_the_first_disc) {
  const series cases[] = {
      {0, 0},
      {80, 80},
      {242.5, 235, 240, 231, 236, 230.5, 238.5},  // The first disc lies on the line of 238.5.
      {244.8, 240, 238.5, 250.3, 244.8, 230.5, 244.8},
      {9999, 5000, 8000, 2500, 9999, 7000, 9999},  // Up to "11665.5"; the first disc on 9999's.
      {9999, 0},
      {0.1, 0.3},
  };
  for (const series& values : cases) {
    const drawn_page page = draw(values);
    const graph_scale scale(values);
    // Ends the test if a label is missing, because the loop below indexes eight of them.
    ASSERT_EQ(page.y_labels.size(), 8U);
    // Series run from newest to oldest, so the leftmost disc belongs to the last value. In the
    // third case that is 238.5, which is gridline 4: 230.5 + 4 * 2.
    const rect& first_disc = page.discs.front();
    for (int gridline = 0; gridline < 8; ++gridline) {
      const auto& [look, box] = page.y_labels[gridline];
      SCOPED_TRACE(look.text);
      EXPECT_EQ(look.text, scale.label(gridline));
      EXPECT_DOUBLE_EQ(box.centre().y, y_of(gridline));
      EXPECT_EQ(look.type, page.y_labels.front().look.type);
      // Condensed beyond 60 % only where the smallest size is not narrow enough.
      EXPECT_GE(look.type.size, 8);
      if (look.type.size > 8) {
        EXPECT_GE(look.type.stretch, 0.6);
      }
      EXPECT_GE(box.left, 0.5);
      EXPECT_LT(box.right(), first_disc.left);
    }
  }
  // Short labels, here up to 5.8, keep the plain size 10.
  EXPECT_EQ(draw({5, 0}).y_labels.back().look.type, (font{10}));
}

TEST_F(graph_plot, keeps_every_value_on_the_display_and_clear_of_the_others) {
  const series cases[] = {
      {9999},
      {11665.5, 11665.5, 11665.5, 11665.5, 11665.5, 11665.5, 11665.5},
      {9999, 9990, 9999, 9990, 9999, 9990, 9999},
      {1166.5, 1000, 1166.5, 999.5, 244.8, 1166.5, 0},
      {244.8, 240, 238.5, 250.3, 244.8, 230.5, 244.8},
      {60, 65, 70},
  };
  for (const series& values : cases) {
    const drawn_page page = draw(values);
    SCOPED_TRACE(page.values.back().look.text);
    ASSERT_EQ(page.chips.size(), values.size());
    for (std::size_t i = 0; i < page.chips.size(); ++i) {
      const rect& chip = page.chips[i];
      EXPECT_GE(chip.left, 20);  // There is room for all beside the labels.
      EXPECT_LE(chip.right(), 320);
      const rect& text = page.values[i].box;
      EXPECT_TRUE(chip.left < text.left && text.right() < chip.right());
      for (std::size_t other = i + 1; other < page.chips.size(); ++other) {
        EXPECT_FALSE(chip.intersects(page.chips[other])) << i << " and " << other;
      }
    }
  }
}

// The boxes must stay between 20 and 320, and those that overlap in height need a gap of 1 between
// them.
TEST(graph_values, move_only_as_far_as_the_room_and_their_neighbours_beside_them_ask) {
  const auto lefts = [](std::vector<rect> boxes) {
    spread_sideways(boxes, 20, 320, 1);
    std::vector<double> found;
    for (const rect& box : boxes) found.push_back(box.left);
    return found;
  };
  using testing::ElementsAre;
  // A box above or below another need not move.
  EXPECT_THAT(lefts({{200, 200, 45, 14}, {220, 215, 45, 14}}), ElementsAre(200, 220));
  // The second box begins at 210, above the first one's lower edge at 214, so it moves to 200 + 45
  // + 1 = 246.
  EXPECT_THAT(lefts({{200, 200, 45, 14}, {220, 210, 45, 14}}), ElementsAre(200, 246));
  // The right bound decides: the last box goes to 320 - 45 = 275 and pushes the other back to 275
  // - 1 - 45 = 229.
  EXPECT_THAT(lefts({{280, 200, 45, 14}, {300, 210, 45, 14}}), ElementsAre(229, 275));
  // The left bound moves the first box to 20, and that moves the second to 20 + 30 + 1 = 51.
  EXPECT_THAT(lefts({{0, 200, 30, 14}, {10, 200, 30, 14}}), ElementsAre(20, 51));
}

}  // namespace
}  // namespace kovelta
