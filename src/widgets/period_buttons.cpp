/*
 * Draws three adjoining boxes from x 10 to 310 and moves the fill to whichever is tapped, after
 * its action has run.
 */
#include "widgets/period_buttons.h"

#include <vector>

#include "widgets/palette.h"

namespace kovelta {

void add_period_buttons(group& view, const std::array<period_button, 3>& buttons) {
  std::vector<shape_node*> boxes;
  rect place{10, 424, 100, 44};
  for (const period_button& button : buttons) {
    boxes.push_back(&view.add_rect(place, button.selected ? palette::teal : no_fill)
                         .set_outline({.width = 1.5, .colour = palette::teal}));
    view.add_text(button.label, centred(place.centre()), {});
    place.left += place.width;
  }

  // A second pass, because each handler keeps its own copy of the list, which must already hold
  // all three boxes.
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    boxes[index]->on_tap([boxes, index, tapped = buttons[index].tapped] {
      tapped();
      for (shape_node* box : boxes) box->set_fill(box == boxes[index] ? palette::teal : no_fill);
    });
  }
}

}  // namespace kovelta
