#pragma once

#include "app/context.h"
#include "widgets/tabbar.h"

namespace kovelta {

/// The lower edge of the title band on every statistics screen.
inline constexpr double stats_band_edge = 70;

/// Where the tiles beneath a heading row begin.
inline constexpr double stats_tiles_top = 160;

/// What the boxes of a heading row cover.
inline constexpr rect heading_row{10, 95, 300, 50};

/// The frame of the five general statistics pages, which form a ring. `page` is one of them.
void add_statscarousel(group& view, context& app, scene_name page);

/// The title band with the tabs that lead to the general pages, on the left, and to the exercises.
void add_stats_band(group& view, context& app, tab_side active);

struct page_heading {
  std::string_view text;
  action previous;  ///< By the left arrow, or a finger moved right.
  action next;      ///< By the right arrow, or a finger moved left.
  /// How far above and below the boxes a swipe may begin.
  double swipe_margin = 10;
};

void add_heading_row(group& view, const page_heading& heading);

}  // namespace kovelta
