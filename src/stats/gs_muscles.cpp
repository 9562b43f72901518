/*
 * Shows how a plan's sets divide among the muscles, as a ring with a legend. Tapping a period
 * button stores the period in run_.globalperiod and calls drawmusclechart, which counts the
 * history again and redraws ring and legend. As the period lives in run_, the page opens with the
 * one chosen last.
 */
#include <array>

#include "common/numbers.h"
#include "stats/plan_figures.h"
#include "stats/screens.h"
#include "widgets/chip.h"
#include "widgets/graph_plot.h"
#include "widgets/palette.h"
#include "widgets/period_buttons.h"
#include "widgets/ringchart.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

struct legend_column {
  double label_x;
  double share_x;
};
constexpr legend_column first_column{10, 74};
constexpr legend_column second_column{130, 170};
constexpr legend_column third_column{232, 267};

struct legend_entry {
  muscle trained;
  rgba colour;
  rgba ink;  ///< Readable on that colour.
  legend_column column;
  int row;
};

/// In the order of the ring.
constexpr std::array<legend_entry, muscles.size()> legend{{
    {muscle::triceps, {95, 113, 129}, white, first_column, 0},
    {muscle::biceps, {139, 219, 184}, palette::near_black, first_column, 1},
    {muscle::shoulders, {5, 51, 60}, white, first_column, 2},
    {muscle::legs, {3, 106, 126}, white, third_column, 0},
    {muscle::back, {5, 154, 184}, palette::near_black, second_column, 0},
    {muscle::abs, {211, 207, 231}, palette::near_black, third_column, 1},
    {muscle::chest, {17, 205, 183}, palette::near_black, second_column, 1},
}};

void add_legend_entry(group& view, const legend_entry& entry, double percent) {
  constexpr double size = 12.5;
  // Rows are 26 apart: row 0 lies at 347, row 2 at 399.
  const double y = 347 + 26 * entry.row;
  view.add_text(muscle_title(entry.trained), centre_left({entry.column.label_x, y}),
                {.size = size});
  text_node& share =
      view.add_text(number_text(percent) + "%", centre_left({entry.column.share_x, y}),
                    {.size = size, .colour = entry.ink});
  // The chip takes the colour of the muscle's part of the ring, which is what links the two.
  add_chip(view, share, entry.colour).set_outline(ring_edge);
}

/// How the plan's sets divide among the muscles.
class gs_muscles_screen final : public screen {
 public:
  explicit gs_muscles_screen(context& app) : screen(app) {
    add_statscarousel(view(), app, scene_name::gs_muscles);
    drawmusclechart();

    using enum chart_period;
    // The flags below are worked out once, from the period at opening. A later tap redraws the
    // chart but does not build the buttons again.
    const chart_period period = run_.globalperiod;
    add_period_buttons(view(), {{{"30 DAYS", period == thirty, [this] { selectthirty(); }},
                                 {"180 DAYS", period == oneeighty, [this] { selectoneeighty(); }},
                                 {"ALL", period == all, [this] { selectall(); }}}});
  }

 private:
  void selectthirty() { select_period(chart_period::thirty); }
  void selectoneeighty() { select_period(chart_period::oneeighty); }
  void selectall() { select_period(chart_period::all); }

  void select_period(chart_period period) {
    run_.globalperiod = period;
    drawmusclechart();
  }

  void drawmusclechart() {
    const muscle_shares shares(read_history(files_, run_.globalvariable), run_.globalperiod,
                               today_);
    // Only this group is emptied, so the carousel and the buttons stay.
    chart_.clear();
    std::vector<ring_share> ring;
    for (const legend_entry& entry : legend) {
      // Shares are rounded one by one and need not add up to exactly 100: three equal ones give
      // 33.3 each, 99.9 in all.
      const double percent = shares.percent(entry.trained);
      add_legend_entry(chart_, entry, percent);
      ring.push_back({percent, entry.colour});
    }
    // The legend is drawn even without any sets, with 0% for each muscle; only the ring gives way
    // to the message.
    if (shares.empty()) {
      add_no_graph_message(chart_, ring_centre);
    } else {
      add_ringchart(chart_, ring, "Sets");
    }
  }

  group& chart_ = view().add_group();
};

}  // namespace

std::unique_ptr<scene> build_gs_muscles(context& app) {
  return std::make_unique<gs_muscles_screen>(app);
}

}  // namespace kovelta
