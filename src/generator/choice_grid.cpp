/*
 * Lays out headings and rows of boxes downwards, with `next_top_` marking where the next one goes.
 * The grid keeps no choice itself: after a release it asks each box's `is_chosen` again and
 * redraws them all, as one release may change several.
 */
#include "generator/choice_grid.h"

#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr double margin = 15;
constexpr double gap = 7;
constexpr double heading_height = 26;
constexpr double box_height = 44;

constexpr stroke plain_outline{1, palette::teal};
constexpr stroke chosen_outline{2, palette::light_blue};

}  // namespace

void choice_grid::add_heading(std::string_view heading) {
  view_.add_text(heading, centre_left({margin, next_top_ + heading_height / 2}),
                 {.size = 17, .colour = palette::quiet_text});
  next_top_ += heading_height;
}

void choice_grid::add_row(std::initializer_list<choice_box> boxes) {
  // One gap is added so that each box has a gap to its right. At a width of 320, three boxes get a
  // pitch of 99 and are 92 wide, the last ending at 305.
  const double pitch = (content_area.width - 2 * margin + gap) / static_cast<double>(boxes.size());
  rect place{margin, next_top_, pitch - gap, box_height};
  for (const choice_box& box : boxes) {
    shape_node& shape = view_.add_rect(place, no_fill).set_outline(plain_outline);
    shape.on_release([this, released = box.released] {
      // The choice must change before the boxes ask about it.
      released();
      show_choices();
    });
    view_.add_text(box.label, centred(place.centre()), {.size = 14});
    boxes_.push_back({shape, box.is_chosen});
    place.left += pitch;
  }
  next_top_ += box_height + gap;
}

void choice_grid::show_choices() {
  for (const drawn_box& box : boxes_) {
    const bool chosen = box.is_chosen();
    box.shape.set_fill(chosen ? palette::dark_teal : no_fill)
        .set_outline(chosen ? chosen_outline : plain_outline);
  }
}

}  // namespace kovelta
