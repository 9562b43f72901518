/*
 * Draws a period graph in two parts: add_plot_frame() lays the background and gridlines, which
 * depend on neither series nor page, and add_plot_page() adds the labels, curve, discs and values
 * of one page. Heights come from a scale over the whole series, and columns from a period's place
 * on its page, 0 being the newest, at the right. Later nodes lie over earlier ones, so the frame
 * has to come first.
 */
#include "widgets/graph_plot.h"

#include <algorithm>

#include "common/numbers.h"
#include "widgets/chip.h"
#include "widgets/column_type.h"
#include "widgets/frame.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr double label_size = 10;
constexpr double x_labels_height = 30;
// The highest value lies on gridline graph_scale::steps; one more above it leaves room for the
// text over its disc.
constexpr int top_gridline = graph_scale::steps + 1;
constexpr double side_margin = 2;
constexpr double disc_radius = 3;

/// Moves a centred text sideways until it lies between `left` and `right`.
void keep_between(text_node& text, double left, double right) {
  const double half = text.text_width() / 2;
  const point at = text.position();
  // The right bound is applied last, so a text wider than the space overhangs on the left. Between
  // 0 and 100, a text 30 wide centred at 95 moves to 85.
  text.move_to({std::min(std::max(at.x, left + half), right - half), at.y});
}

/// The scale's labels keep clear of the display's edge, and of the first column's disc, which
/// stands on the edge of their column.
constexpr double y_labels_left = plot_area.left + 0.5;
constexpr double y_labels_right = column_x(periods_per_page - 1) - disc_radius - 1;
constexpr double smallest_label_size = 8;

/// Each level with its gridline, all in one type.
void add_y_labels(group& view, const graph_scale& scale) {
  std::vector<std::string> labels;
  for (int gridline = 0; gridline <= top_gridline; ++gridline) {
    labels.push_back(scale.label(gridline));
  }
  // The labels are gathered first because the widest decides the type of them all.
  const font type =
      column_type(view, labels, y_labels_right - y_labels_left, label_size, smallest_label_size);
  for (int gridline = 0; gridline <= top_gridline; ++gridline) {
    view.add_text(labels[gridline], centred({(y_labels_left + y_labels_right) / 2, y_of(gridline)}),
                  {.size = type.size, .face = type.face, .stretch = type.stretch});
  }
}

void add_x_labels(group& view, const timeline& periods, int newest) {
  // Runs over all places of the page even where the series does not reach back that far, so that
  // the axis is complete.
  for (int place = periods_per_page - 1; place >= 0; --place) {
    const std::string name = periods.label(newest + place);
    const bool two_lines = name.find('\n') != std::string::npos;
    text_node& label = view.add_text(
        name, centred({column_x(place), plot_area.bottom() + x_labels_height / 2}),
        {.size = two_lines ? label_size - 1 : label_size, .align = alignment::centre});
    keep_between(label, plot_area.left, plot_area.right() - side_margin);
  }
}

void add_curve(group& view, const std::vector<point>& points) {
  std::vector<point> beneath = points;
  // From the last point the outline drops to the plot's lower edge and runs back beneath the
  // first, so there must be at least one point.
  beneath.push_back({points.back().x, plot_area.bottom()});
  beneath.push_back({points.front().x, plot_area.bottom()});
  view.add_polygon(std::move(beneath), palette::light_blue.with_alpha(96));
  view.add_line(points, {.width = 2});
}

/// Keeps the values, with the chips that they will stand on, within the plot and off each other.
void spread_over_plot(const std::vector<text_node*>& values) {
  std::vector<rect> chips;
  chips.reserve(values.size());
  for (const text_node* value : values) chips.push_back(chip_box(*value));
  spread_sideways(chips, y_labels_width + side_margin, plot_area.right() - side_margin, 1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i]->move_to({chips[i].centre().x, values[i]->position().y});
  }
}

}  // namespace

// Needs the boxes in order from left to right. The first pass pushes each one right, clear of
// those before it; the second pushes each one left, clear of those after it. The second has the
// last word, so boxes that do not all fit run out past `left`. Two boxes 20 wide at 10 and 20,
// between 0 and 45 with a gap of 1, go to 10 and 31, then to 4 and 25.
void spread_sideways(std::span<rect> boxes, double left, double right, double gap) {
  // Boxes that are at least `gap` apart in height do not hinder each other and may share the same
  // stretch.
  const auto beside = [gap](const rect& one, const rect& other) {
    return one.top < other.bottom() + gap && other.top < one.bottom() + gap;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    double least = left;
    for (std::size_t j = 0; j < i; ++j) {
      if (beside(boxes[i], boxes[j])) least = std::max(least, boxes[j].right() + gap);
    }
    boxes[i].left = std::max(boxes[i].left, least);
  }
  for (std::size_t i = boxes.size(); i-- > 0;) {
    double most = right;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (beside(boxes[i], boxes[j])) most = std::min(most, boxes[j].left - gap);
    }
    boxes[i].left = std::min(boxes[i].left, most - boxes[i].width);
  }
}

void add_axis_caption(group& view, const axis_caption& caption) {
  const rect band = bottom_left(plot_area.origin()).box_of({caption.band_width, 22});
  view.add_rect(band, palette::dark_teal);
  // The fade starts where the band ends and takes its colour down to clear, so that the caption
  // has no hard edge.
  view.add_rect({band.right(), band.top, caption.fade_width, band.height}, palette::dark_teal)
      .fade_to(palette::dark_teal.with_alpha(0));
  view.add_text(caption.text, centre_left({band.left + 4, band.centre().y}), {.size = 13});
}

void add_plot_frame(group& view) {
  view.add_rect(plot_area, palette::dark_teal).set_opacity(0.5);
  view.add_rect({plot_area.left, plot_area.top, y_labels_width, plot_area.height},
                palette::dark_teal);
  view.add_rect({plot_area.left, plot_area.bottom(), plot_area.width, x_labels_height},
                palette::dark_teal)
      .set_opacity(0.5);
  for (int gridline = 0; gridline <= top_gridline; ++gridline) {
    const double y = y_of(gridline);
    view.add_line({{y_labels_width, y}, {plot_area.right(), y}},
                  {.width = 1, .colour = gridline == 0 ? white : palette::teal})
        .set_opacity(0.5);
  }
}

// Needs at least one value on the page. With 10 values, page 1 runs from period 7 to period 9 and
// fills three columns.
void add_plot_page(group& view, const timeline& periods, const series& values, int page) {
  const graph_scale scale(values);
  const int newest = page * periods_per_page;
  const int oldest = std::min(newest + periods_per_page, static_cast<int>(values.size())) - 1;

  view.add_text(periods.range_text(page), centred({centre_x + y_labels_width / 2, range_row_y}),
                {.size = 14});
  add_x_labels(view, periods, newest);

  std::vector<point> points;
  std::vector<text_node*> labels;
  // Oldest first, which gives the points and labels from left to right, as spread_sideways() needs
  // them.
  for (int period = oldest; period >= newest; --period) {
    const point at{column_x(period - newest), y_of(scale.steps_up(values[period]))};
    points.push_back(at);
    labels.push_back(&view.add_text(number_text(values[period]), centred({at.x, at.y - 13}),
                                    {.size = label_size, .face = typeface::system}));
  }
  add_y_labels(view, scale);
  // A single value gets its disc but no curve.
  if (points.size() > 1) add_curve(view, points);
  for (const point at : points) view.add_circle(at, disc_radius, white);
  // Has to precede add_chip(), which lays each box where its text stands at that moment.
  spread_over_plot(labels);
  // On chips, so that neither the curve nor a gridline runs through a value.
  for (text_node* label : labels) add_chip(view, *label, palette::teal);
}

void add_no_graph_message(group& view, point centre) {
  view.add_text("Unable to display graph!", centred(centre), {.size = 20});
}

}  // namespace kovelta
