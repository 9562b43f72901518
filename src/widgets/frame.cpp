/*
 * Adds the bars, titles and buttons around a screen's content. Both bars start at the backdrop's
 * left edge, which lies outside the content area.
 */
#include "widgets/frame.h"

#include "widgets/palette.h"

namespace kovelta {

shape_node& add_headerbar(group& view, double lower_edge) {
  return view.add_rect(across_display(backdrop.top, lower_edge), palette::teal);
}

text_node& add_title(group& view, std::string_view title, double size, double centre_y) {
  return view.add_text(title, centred({centre_x, centre_y}),
                       {.size = size, .align = alignment::centre, .width = 304});
}

void add_bottombar(group& view) {
  // Only the bar is told to stop taps, not the fade that begins 40 above it.
  view.add_image("allukas10.png", top_left({backdrop.left, 410})).stop_taps();
  view.add_image("fade.png", top_left({backdrop.left, 370}));
}

image_node& add_bar_button(group& view, std::string_view image, double x) {
  return view.add_image(image, centred({x, bar_centre_y}), 0.35);
}

}  // namespace kovelta
