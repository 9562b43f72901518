#pragma once

#include <span>

#include "platform/group.h"
#include "widgets/graph_layout.h"

// What a period graph draws, apart from its controls.

namespace kovelta {

/// The baseline runs along its lower edge.
inline constexpr rect plot_area{0, 180, 320, 200};

/// The middle of the strip above the highest gridline, which holds a page's dates.
inline constexpr double range_row_y = 193;

/// The scale's labels stand in a column at the plot's left, which the gridlines begin beside.
inline constexpr double y_labels_width = 20;
inline constexpr double column_pitch = 50;
inline constexpr double gridline_pitch = 25;

/// Where the period `place` periods older than a page's newest stands, the newest at the right.
constexpr double column_x(int place) {
  return plot_area.right() - place * column_pitch;
}

/// Where a value `steps_up` gridlines above the baseline stands.
constexpr double y_of(double steps_up) {
  return plot_area.bottom() - steps_up * gridline_pitch;
}

/// Moves boxes, given from left to right, sideways so that none comes within `gap` of another
/// beside it and each lies between `left` and `right`. Where there is not room for all, they keep
/// clear of each other and of `right`.
void spread_sideways(std::span<rect> boxes, double left, double right, double gap);

/// What the y axis measures, on a band that fades out to its right.
struct axis_caption {
  std::string text;
  double band_width = 60;
  double fade_width = 40;
};

void add_axis_caption(group& view, const axis_caption& caption);

/// The ground and the gridlines, which every page shares.
void add_plot_frame(group& view);

/// The points of one page, which holds at least one, with their line and all labels.
void add_plot_page(group& view, const timeline& periods, const series& values, int page);

/// What stands in place of a chart that has nothing to show.
void add_no_graph_message(group& view, point centre);

}  // namespace kovelta
