/*
 * Chooses and places exercise pictures, and builds the panel that can cover them. The panel and
 * its description are added by separate calls, which must be given the same box, since both derive
 * the text's place from it. The panel stays hidden until its owner shows it.
 */
#include "widgets/pictures.h"

#include "platform/image_library.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr double arrow_row_height = 34;
constexpr extent description_size{235, 160};

// The text begins 42 below the panel's top, which leaves 6 free under the rule that ends the
// arrow's row.
rect description_area(const rect& panel) {
  return top_centre({panel.centre().x, panel.top + arrow_row_height + 8}).box_of(description_size);
}

}  // namespace

// The result may view the caller's own characters, so these must outlive it.
std::string_view shipped_picture(const group& view, std::string_view name) {
  return view.has_image(name) ? name : custom_picture;
}

image_node& add_thumbnail(group& view, const catalogueline& exercise, placement place,
                          double scale) {
  // The exercise must have at least one picture, as front() needs an element.
  return view.add_image(shipped_picture(view, exercise.pictures.front()),
                        place.box_of(picture_size * scale));
}

group& add_picture_panel(group& view, const rect& box, action close) {
  group& panel = view.add_group();
  panel.set_shown(false);
  panel.add_rect(box, palette::teal);
  panel.add_rect(
      {description_area(box).left, box.top + arrow_row_height, description_size.width, 2}, white);
  const point arrow{box.centre().x, box.top + arrow_row_height / 2};
  panel.add_image("suurnoolvasak.png", centred(arrow), 0.3)
      .turn_clockwise()
      .on_tap(std::move(close));
  return panel;
}

text_node& add_description(group& panel, const rect& box, std::string_view description) {
  const rect area = description_area(box);
  return panel.add_text(description, top_left(area.origin()),
                        {.width = area.width, .height = area.height});
}

}  // namespace kovelta
