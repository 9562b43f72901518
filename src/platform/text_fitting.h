#pragma once

#include <optional>
#include <string_view>

#include "platform/figures.h"
#include "platform/text_metrics.h"

namespace kovelta {

/// How a text looks and how much room it has. A text too large for its room is set smaller, and
/// cut short with an ellipsis when it would become too small to read.
struct text_style {
  double size = 15;
  rgba colour = white;
  alignment align = alignment::left;
  /// The width of its box. Without one the box is as wide as the text.
  std::optional<double> width;
  /// Given a width, lets the text wrap onto as many lines as this holds. The box is only as high as
  /// the lines that it needs.
  std::optional<double> height;
  typeface face = typeface::shipped;
  double stretch = 1;
};

struct fitted_text {
  text_figure drawn;
  extent size;
};

fitted_text fit_text(std::string_view text, const text_style& style, const text_metrics& metrics);

/// A type for texts set alike in a column, from the natural width of the widest at `size`:
/// condensed as far as the room needs down to 60 %, then set smaller, but never smaller than
/// `smallest`, at which a text that still does not fit is condensed further.
font condensed_to_fit(double widest, double room, double size, double smallest = 0);

}  // namespace kovelta
