/*
 * Draws two labels side by side, dims the inactive one, underlines the active half and lays a
 * touch area over the other half.
 */
#include "widgets/tabbar.h"

namespace kovelta {
namespace {

// Both halves stand on the band's lower edge; the right one starts where the left one ends.
rect half_of(const tabbar& tabs, tab_side side) {
  constexpr extent size{content_area.width / 2, 44};
  return bottom_left({side == tab_side::left ? 0 : size.width, tabs.lower_edge}).box_of(size);
}

}  // namespace

void add_tabbar(group& view, const tabbar& tabs, action open_sibling) {
  for (const tab_side side : {tab_side::left, tab_side::right}) {
    const point centre{half_of(tabs, side).centre().x, tabs.lower_edge - 18};
    view.add_text(side == tab_side::left ? tabs.left_label : tabs.right_label, centred(centre),
                  {.size = 16})
        .set_opacity(side == tabs.active ? 1 : 0.3);
  }

  const rect active = half_of(tabs, tabs.active);
  // Raised by half the line's width of 2, so that it stays inside the band.
  const double line_y = tabs.lower_edge - 1;
  view.add_line({{active.left, line_y}, {active.right(), line_y}}, {.width = 2});

  const tab_side inactive = tabs.active == tab_side::left ? tab_side::right : tab_side::left;
  view.add_touch_area(half_of(tabs, inactive)).on(tabs.fires_on, std::move(open_sibling));
}

}  // namespace kovelta
