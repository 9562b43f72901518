#pragma once

#include <string_view>

#include "platform/group.h"

// What stands around a screen's content.

namespace kovelta {

/// The content area together with the bars that a display of another shape leaves beside it.
inline constexpr rect backdrop{-140, -160, 600, 800};

inline constexpr double centre_x = content_area.centre().x;

/// A stretch of the display from one side to the other, bars included.
constexpr rect across_display(double top, double bottom) {
  return {backdrop.left, top, backdrop.width, bottom - top};
}

/// The teal band behind a title. It takes no events unless its screen says so.
shape_node& add_headerbar(group& view, double lower_edge = 55);

/// Where a title that can be edited takes taps: a long one is set too small to be hit by itself.
inline constexpr rect title_area{0, 0, content_area.width, 45};

/// One centred line, by default in the middle of the common band.
text_node& add_title(group& view, std::string_view title, double size = 30, double centre_y = 27);

/// The foot of a screen whose list scrolls beneath it. It takes taps, so that no hidden row does.
void add_bottombar(group& view);

/// Where the round buttons of a bottom bar stand.
inline constexpr double bar_left = 45;
inline constexpr double bar_right = content_area.width - bar_left;
inline constexpr double bar_centre_y = 445;

/// A round button at the foot of a screen.
image_node& add_bar_button(group& view, std::string_view image, double x);

}  // namespace kovelta
