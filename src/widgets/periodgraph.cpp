/*
 * Shows a series of days as pages of a line graph. The constructor draws the fixed parts and
 * leaves two empty groups, which show() then fills with the caption and the points. A change of
 * mode or of series goes through enter_mode(), which sorts the days into periods, and each turn of
 * a page ends in draw_page(), which redraws from those stored values.
 */
#include "widgets/periodgraph.h"

#include <utility>

#include "widgets/period_buttons.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

/// Hiding the layer takes its touch area away too.
node& add_paging_arrow(group& view, std::string_view image, double x, action turn_page) {
  group& arrow = view.add_group();
  const placement place = centred({x, range_row_y});
  arrow.add_touch_area(place.box_of({60, 44})).on_tap(std::move(turn_page));
  arrow.add_image(image, place, 0.15);
  return arrow;
}

}  // namespace

periodgraph::periodgraph(group& view, date today, graph_interval& globalinterval)
    : today_(today), mode_(globalinterval) {
  add_plot_frame(view);
  caption_ = &view.add_group();
  plotted_ = &view.add_group();

  const action older = [this] { showolderpage(); };
  const action newer = [this] { shownewerpage(); };
  add_swipelistener(view, swipe_strip(plot_area.top, plot_area.bottom()),
                    {.finger_moved_right = newer, .finger_moved_left = older});
  older_arrow_ = &add_paging_arrow(view, "suurnoolvasak.png", 50, older);
  newer_arrow_ = &add_paging_arrow(view, "suurnoolparem.png", 290, newer);

  using enum graph_interval;
  add_period_buttons(view, {{{"DAY", mode_ == day, [this] { selectdaymode(); }},
                             {"WEEK", mode_ == week, [this] { selectweekmode(); }},
                             {"MONTH", mode_ == month, [this] { selectmonthmode(); }}}});
}

void periodgraph::show(series days, bucket_rule rule, const axis_caption& caption) {
  days_ = std::move(days);
  rule_ = std::move(rule);
  caption_->clear();
  add_axis_caption(*caption_, caption);
  enter_mode();
}

void periodgraph::select_mode(graph_interval mode) {
  // The mode is a reference, so the exchange also writes the caller's variable. Tapping the mode
  // already chosen changes nothing and keeps the page.
  if (std::exchange(mode_, mode) != mode) enter_mode();
}

void periodgraph::enter_mode() {
  values_ = periods().bucketed(days_, rule_);
  // Page numbers count periods of the current mode, so an old one would mean another stretch of
  // time.
  draw_page(0);
}

bool periodgraph::has_page(int page) const {
  // With seven periods to a page, 8 values give pages 0 and 1, as 7 < 8 but 14 is not. Without
  // values not even page 0 exists.
  return page >= 0 && page * periods_per_page < static_cast<int>(values_.size());
}

void periodgraph::showolderpage() {
  if (has_page(page_ + 1)) draw_page(page_ + 1);
}

void periodgraph::shownewerpage() {
  if (has_page(page_ - 1)) draw_page(page_ - 1);
}

void periodgraph::draw_page(int page) {
  page_ = page;
  older_arrow_->set_shown(has_page(page + 1));
  newer_arrow_->set_shown(has_page(page - 1));
  plotted_->clear();
  if (values_.empty()) {
    add_no_graph_message(*plotted_, {plot_area.centre().x + 10, 267});
  } else {
    add_plot_page(*plotted_, periods(), values_, page);
  }
}

}  // namespace kovelta
